// Labels in the app's font. A text that is too long for its place shrinks, so none is clipped in any language.
#pragma once

#include <string>

#include "app/theme.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/localized_label.h"

namespace coloring::kit {

struct TextStyle {
  float size = theme::kBodySize;
  Color color = theme::kInk;
  glm::vec2 alignment = anchor::kCenter;
  bool wrap = false;
  Font font = theme::UiFont();
};

Label& AddText(Node& parent, std::string text, const Placement& placement, const TextStyle& style = {});

// Follows the language.
LocalizedLabel& AddTerm(Node& parent, std::string term, const Placement& placement, const TextStyle& style = {});

// The app's name in two lines, that far below the top of its parent.
void AddAppTitle(Node& parent, float fromTop);

}  // namespace coloring::kit
