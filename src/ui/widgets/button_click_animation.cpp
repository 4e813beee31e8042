/*
 * Listens to the node's button, or to its toggle if there is no button, and answers each event
 * with a punch of the scale.
 */
#include "ui/widgets/button_click_animation.h"

#include "engine/scene/node_tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"

namespace coloring {

void ButtonClickAnimation::OnCreate() {
  if (auto* button = GetNode().Get<Button>()) {
    button->OnClick.Subscribe(this, &ButtonClickAnimation::AnimateButtonOnClick);
  } else if (auto* toggle = GetNode().Get<Toggle>()) {
    toggle->OnValueChanged.Subscribe(this, &ButtonClickAnimation::AnimateButtonOnClick);
  }
}

void ButtonClickAnimation::AnimateButtonOnClick() {
  // Finishes a punch that is still running, so that two never pull at the scale together.
  _punch.Complete();
  if (_config.selectedAnimation != AnimationType::PUNCH) return;
  _punch = PunchScale(GetNode(), _config.punchStrength, {.seconds = 0.5f, .vibrato = 10, .elasticity = 1})
               .OnComplete([this] { EndButtonClickAnimation(); });
}

// The resting scale is taken to be 1; a node laid out at another scale would lose it here.
void ButtonClickAnimation::EndButtonClickAnimation() { GetNode().SetScale({1, 1}); }

}  // namespace coloring
