// Makes its node wobble when the button or toggle on it is used.
#pragma once

#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace coloring {

class ButtonClickAnimation : public Component {
 public:
  enum class AnimationType { PUNCH };

  struct Config {
    glm::vec2 punchStrength{-0.05f, -0.05f};
    AnimationType selectedAnimation = AnimationType::PUNCH;
  };

  ButtonClickAnimation() = default;
  explicit ButtonClickAnimation(Config config) : _config(config) {}

  void AnimateButtonOnClick();

 private:
  void OnCreate() override;
  void EndButtonClickAnimation();

  Config _config;
  Tween _punch;
};

}  // namespace coloring
