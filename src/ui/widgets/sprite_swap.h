// Gives an image an active and an inactive look.
#pragma once

#include "engine/gfx/image.h"

namespace coloring {

class SpriteSwap : public Component {
 public:
  struct Config {
    Handle<Node> imageObject;  // This component's own node, if empty.
    Sprite inActiveSprite;
    Sprite activeSprite;
    Color inactiveColor = kWhite;
    Color activeColor = kWhite;
  };

  explicit SpriteSwap(Config config) : _config(std::move(config)) {}

  void Swap() { SetActive(true); }
  void SetActive(bool setInactiveOnFocusLose);
  void SetInActive() { Show(_config.inActiveSprite, _config.inactiveColor); }

 private:
  void OnCreate() override;
  void OnEnable() override { SetInActive(); }
  void OnDisable() override { SetInActive(); }
  void OnFocus(bool hasFocus) override;
  void Show(const Sprite& sprite, Color color);

  Config _config;
  Handle<Image> _image;
  bool _setInactiveOnLoseFocus = false;
};

}  // namespace coloring
