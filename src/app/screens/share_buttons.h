// The row of share targets that the finish screen, the finish popup and the share popups have in common.
#pragma once

#include <functional>
#include <string>

#include "app/theme.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace coloring {

inline constexpr float kShareRowHeight = theme::kRoundButtonSize + 26;

// These are hidden until their apps are found.
struct AppButtons {
  Node& facebook;
  Node& twitter;
  Node& whatsApp;
};

// `share` takes the mode, such as "mail".
AppButtons AddShareButtons(Node& row, const std::function<void(const std::string& mode)>& share, Action puzzle);

}  // namespace coloring
