// Hands a picture or a text to another app.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace coloring {

struct ShareIntent {
  static constexpr const char* ACTION_SEND = "ACTION_SEND";
  static constexpr const char* kMailType = "message/rfc822";

  std::string action = ACTION_SEND;
  std::string type;  // A MIME type.
  std::string file;  // A full path, which the receiver may read; empty for a text alone.
  std::string text;
  std::string target;        // A package id; empty leaves the choice to the system.
  std::string chooserTitle;  // Only without a target.
};

class ShareSheet : public Service<ShareSheet> {
 public:
  // Returns at once. If the share fails, `onFailed` runs between two later frames.
  virtual void Send(const ShareIntent& intent, Action onFailed) = 0;
};

}  // namespace coloring
