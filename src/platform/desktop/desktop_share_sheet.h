// Shares by starting a program: the desktop's handler of the file, its mail program, or the app that is aimed at.
#pragma once

#include <list>

#include "platform/desktop/child_process.h"
#include "platform/share_sheet.h"

namespace coloring {

class DesktopShareSheet : public ShareSheet {
 public:
  // Empty if nothing here can take the intent.
  static std::vector<std::string> CommandFor(const ShareIntent& intent);

  void Send(const ShareIntent& intent, Action onFailed) override;

  // Between frames: reports the shares that have failed.
  void Poll();

 private:
  struct Share {
    Share(std::vector<std::string> command, Action onFailed)
        : program(std::move(command)), onFailed(std::move(onFailed)) {}

    ChildProcess program;
    Action onFailed;
  };

  std::list<Share> _shares;
};

}  // namespace coloring
