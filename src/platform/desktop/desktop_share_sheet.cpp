#include "platform/desktop/desktop_share_sheet.h"

#include "platform/desktop/desktop_entry.h"

namespace coloring {

std::vector<std::string> DesktopShareSheet::CommandFor(const ShareIntent& intent) {
  if (!intent.target.empty()) {
    const std::optional<DesktopEntry> app = FindPictureApp(intent.target);
    return app ? CommandOfDesktopEntry(*app, intent.file) : std::vector<std::string>{};
  }
  if (intent.type != ShareIntent::kMailType && !intent.file.empty()) return {"xdg-open", intent.file};

  // Mail is also the only taker of a bare text.
  std::vector<std::string> command{"xdg-email", "--utf8", "--body", intent.text};
  if (!intent.file.empty()) command.insert(command.end(), {"--attach", intent.file});
  return command;
}

void DesktopShareSheet::Send(const ShareIntent& intent, Action onFailed) {
  Share& share = _shares.emplace_back(CommandFor(intent), std::move(onFailed));
  // The desktop's tools tell by their exit status; how an app ends, perhaps hours later, says nothing about the share.
  if (!intent.target.empty() && share.program.WasStarted()) share.onFailed = {};
}

void DesktopShareSheet::Poll() {
  _shares.remove_if([](Share& share) {
    const std::optional<bool> succeeded = share.program.Succeeded();
    if (succeeded == false && share.onFailed) share.onFailed();
    return succeeded.has_value();
  });
}

}  // namespace coloring
