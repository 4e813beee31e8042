/*
 * Builds the eyedropper's bubble, hidden at first, and hands its rim and its inner disc to the
 * view as separate shapes that can be coloured apart.
 */
#include "app/screens/eyedropper_bubble.h"

#include <numbers>

#include "app/theme.h"
#include "engine/gfx/rounded_rect.h"
#include "engine/scene/node.h"
#include "tools/eyedropper/eye_dropper_view.h"

namespace coloring {
namespace {

constexpr float kSize = 78;
constexpr float kRim = 7;
constexpr float kTipRadius = 5;
constexpr float kAboveFinger = 16;

}  // namespace

EyeDropperView& BuildEyedropperBubble(Node& parent) {
  Node& bubble = parent.AddInactiveChild("EyeDropperView");
  // Turned by 45 degrees, the square reaches half its diagonal below its centre: 78 / 1.414 is
  // about 55. With 16 added, the centre lies about 71 above the bubble's origin and the corner
  // ends 16 above it, before rounding.
  const glm::vec2 centre{0, kAboveFinger + kSize / std::numbers::sqrt2_v<float>};

  // A square with three round corners, standing on the fourth.
  Node& drop = bubble.AddChild("Drop", Placement::At(anchor::kCenter, centre, glm::vec2(kSize)));
  drop.SetRotation(45);
  // The one small radius belongs to the corner that the rotation turns downwards, so angle and
  // order of radii go together.
  auto& background = drop.Add<RoundedRect>(
      RoundedRect::Config{.radius = {kTipRadius, RoundedRect::kRound, RoundedRect::kRound, RoundedRect::kRound},
                          .shadow = {theme::kInk.WithAlpha(0.35f), {-2, -2}, 8}});
  auto& indicator = drop.AddChild("Color", Placement::Fill(Insets::All(kRim)))
                        .Add<RoundedRect>(RoundedRect::Config{.radius = RoundedRect::kRound});
  return bubble.Add<EyeDropperView>(EyeDropperView::Config{.colorIndicator = &indicator, .background = &background});
}

}  // namespace coloring
