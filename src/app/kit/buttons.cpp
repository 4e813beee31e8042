/*
 * AddButton is the base of the round and pill builders: it puts the face in place first, and they
 * then fetch that face with FaceOf and dress it. Pressing scales only the face, so the node that
 * takes the touch keeps its size throughout.
 */
#include "app/kit/buttons.h"

#include "app/kit/shapes.h"
#include "app/kit/text.h"
#include "engine/scene/node_tweens.h"
#include "ui/widgets/button_click_animation.h"

namespace coloring::kit {
namespace {

constexpr std::string_view kFace = "Face";

}  // namespace

Placement InCorner(glm::vec2 corner, glm::vec2 size) {
  // Points from the corner to the middle: {0, 0} gives {1, 1}, {1, 0} gives {-1, 1}, and a
  // coordinate of 0.5 gives 0, which leaves that axis without an offset. Half the size is added
  // because the offset is that of the button's centre.
  const glm::vec2 inwards = 1.f - 2.f * corner;
  return Placement::At(corner, inwards * (theme::kMargin + size / 2.f), size);
}

Node& AddFace(Control& control) {
  Node& face = control.GetNode().AddChild(std::string(kFace), Placement::Fill());
  control.OnPressed.Subscribe(&face, [&face](bool pressed) {
    // By about the same distance whatever the size, so that a large card does not lurch.
    constexpr float kDip = 6;
    // Measured at each press, since the layout may have resized the face. A longest side of 120
    // gives a scale of 0.95. The lower bound keeps small faces from shrinking too far and an empty
    // one from dividing by zero.
    const float longestSide = std::max({face.Size().x, face.Size().y, theme::kRoundButtonSize});
    // A quick release can come while the dip still runs, and two tweens would pull at the same
    // scale.
    Tweens::Kill(face);
    TweenScale(face, pressed ? 1 - kDip / longestSide : 1, 0.08f);
  });
  return face;
}

// The control must have been through AddFace, because the result of the search is dereferenced
// directly.
Node& FaceOf(const Control& control) { return *control.GetNode().FindDescendant(kFace); }

Button& AddButton(Node& parent, std::string name, const Placement& placement, Action onClick) {
  Button& button = parent.AddChild(std::move(name), placement).Add<Button>();
  AddFace(button);
  if (onClick) button.OnClick.Subscribe(&button, std::move(onClick));
  return button;
}

void DressAsRound(Node& face, const RoundLook& look) {
  face.Add<RoundedRect>(RoundedRect::Config{.color = look.color, .radius = RoundedRect::kRound, .shadow = kSoftShadow});
  AddIcon(face, look.icon, look.iconColor);
}

Button& AddRoundButton(Node& parent, std::string name, const Placement& placement, const RoundLook& look,
                       Action onClick) {
  Button& button = AddButton(parent, std::move(name), placement, std::move(onClick));
  DressAsRound(FaceOf(button), look);
  return button;
}

Button& AddPillButton(Node& parent, std::string name, const Placement& placement, const PillLook& look,
                      Action onClick) {
  Button& button = AddButton(parent, std::move(name), placement, std::move(onClick));
  // Sits on the button's own node, since the scale of the face already belongs to the press dip.
  button.GetNode().Add<ButtonClickAnimation>(ButtonClickAnimation::Config{.punchStrength = {-0.02f, -0.02f}});
  Node& face = FaceOf(button);
  if (look.color != kTransparent)
    face.Add<RoundedRect>(RoundedRect::Config{.color = look.color, .radius = RoundedRect::kRound});
  AddTerm(face, look.term, Placement::Fill({.left = 14, .right = 14}),
          {.size = look.textSize, .color = look.textColor});
  return button;
}

}  // namespace coloring::kit
