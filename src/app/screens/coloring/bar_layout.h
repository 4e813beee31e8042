// Where things go in the bottom bar: a column of two round buttons at each side, and the tool's own bar between them.
#pragma once

#include "app/kit/shapes.h"
#include "engine/widgets/touch_area.h"

namespace coloring::bar_layout {

// From the bar's bottom to the middle of a column's buttons.
inline constexpr float kUpperButton = 194;
inline constexpr float kLowerButton = 122;

// What a column takes of the bar's width, and where it ends above the bar's bottom.
inline constexpr float kColumnWidth = theme::kMargin + theme::kRoundButtonSize + 6;
inline constexpr float kColumnBottom = 82;

// The cards that open above the bar float this far over it.
inline constexpr float kFloat = 10;

inline Placement InColumn(glm::vec2 bottomCorner, float height) {
  const float inwards = (1 - 2 * bottomCorner.x) * (theme::kMargin + theme::kRoundButtonSize / 2);
  return Placement::At(bottomCorner, {inwards, height}, glm::vec2(theme::kRoundButtonSize));
}

// Outlined, for it lies on the white page.
inline Node& AddFloatingCard(Node& parent, std::string name, const Placement& placement) {
  Node& card = kit::AddCard(parent, std::move(name), placement);
  card.Get<RoundedRect>()->SetBorder({1.5f, theme::kMist});
  card.Add<TouchArea>();
  return card;
}

}  // namespace coloring::bar_layout
