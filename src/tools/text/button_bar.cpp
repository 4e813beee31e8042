/*
 * Moves the bar to the opposite edge of its parent when its present place is out of view and the
 * other is not. The offset is mirrored at once, while a tween carries the anchors across.
 */
#include "tools/text/button_bar.h"

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/tween.h"
#include "engine/scene/node.h"

namespace coloring {
namespace {

constexpr float kFlipSeconds = 0.25f;
constexpr float kHiddenByBottomBar = 0.34f;  // Of the screen's height.

}  // namespace

void ButtonBar::FlipIfOutOfView() {
  Node& bar = GetNode();
  // Mirrors the bar about its parent: from 500, with the parent at 400, the offset is -200 and
  // leads to 300.
  const glm::vec2 toOtherSide = 2.0f * (bar.Parent()->Position() - bar.Position());
  if (Clock::RealTime() < _timeWhenButtonBarAnimationBecomesExecutable) return;
  if (!IsOutOfView({}) || IsOutOfView(toOtherSide)) return;
  // Blocks another flip for as long as the tween runs.
  _timeWhenButtonBarAnimationBecomesExecutable = Clock::RealTime() + kFlipSeconds;

  // Finishes a running tween first, so that the anchors read next are final ones.
  Tweens::Complete(bar);
  const glm::vec2 from = bar.GetPlacement().anchorMin, to{from.x, 1 - from.y};
  bar.SetAnchoredPosition(-bar.AnchoredPosition());
  Tween(bar, kFlipSeconds, [&bar, from, to](float t) { bar.SetAnchors(Lerp(from, to, t), Lerp(from, to, t)); });
}

// Out of view is a whole long edge, the top or the bottom one.
bool ButtonBar::IsOutOfView(glm::vec2 worldOffset) const {
  const glm::vec2 screen = Screen::Size();
  // On a screen 1000 high, the lowest 340 count as covered.
  const Rect visible{{0, kHiddenByBottomBar * screen.y}, screen};
  const auto isOut = [&](glm::vec2 corner) { return !visible.Contains(corner + worldOffset); };
  const auto [bottomLeft, topLeft, topRight, bottomRight] = GetNode().WorldCorners();
  return (isOut(topLeft) && isOut(topRight)) || (isOut(bottomLeft) && isOut(bottomRight));
}

}  // namespace coloring
