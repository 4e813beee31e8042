// Buttons that answer a press. A button's node takes the touches, and its child "Face" holds the look.
#pragma once

#include <string>
#include <string_view>

#include "app/theme.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"

namespace coloring::kit {

inline constexpr glm::vec2 kRoundButtonSize{theme::kRoundButtonSize, theme::kRoundButtonSize};

// Where a round button sits in a corner of its parent, at the usual margin.
Placement InCorner(glm::vec2 corner, glm::vec2 size = kRoundButtonSize);

// Adds the child that dips while the control is pressed.
Node& AddFace(Control& control);
Node& FaceOf(const Control& control);

// With an empty face, for a look of the caller's own. The action may be empty.
Button& AddButton(Node& parent, std::string name, const Placement& placement, Action onClick = {});

struct RoundLook {
  std::string_view icon;
  Color color = theme::kCard;
  Color iconColor = theme::kInk;
};

// The face has the disc, and a child "Icon".
void DressAsRound(Node& face, const RoundLook& look);
Button& AddRoundButton(Node& parent, std::string name, const Placement& placement, const RoundLook& look,
                       Action onClick = {});

struct PillLook {
  std::string term;
  Color color = theme::kAccent;
  Color textColor = kWhite;
  float textSize = 22;
};

// For the lesser of two choices.
inline PillLook QuietPill(std::string term) { return {std::move(term), theme::kMist, theme::kInk}; }

// Only the words.
inline PillLook LinkPill(std::string term) { return {std::move(term), kTransparent, theme::kViolet, 17}; }

Button& AddPillButton(Node& parent, std::string name, const Placement& placement, const PillLook& look,
                      Action onClick = {});

}  // namespace coloring::kit
