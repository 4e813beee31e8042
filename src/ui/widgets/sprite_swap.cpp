/*
 * Looks the image up once, on creation, and from then on changes its sprite and colour together,
 * or nothing if there is no image.
 */
#include "ui/widgets/sprite_swap.h"

#include "engine/scene/node.h"

namespace coloring {

void SpriteSwap::OnCreate() { _image = (_config.imageObject ? *_config.imageObject : GetNode()).Get<Image>(); }

void SpriteSwap::SetActive(bool setInactiveOnFocusLose) {
  // Stays in force until the next SetActive, as SetInActive does not clear it.
  _setInactiveOnLoseFocus = setInactiveOnFocusLose;
  Show(_config.activeSprite, _config.activeColor);
}

void SpriteSwap::OnFocus(bool /*hasFocus*/) {
  if (_setInactiveOnLoseFocus) SetInActive();
}

void SpriteSwap::Show(const Sprite& sprite, Color color) {
  if (!_image) return;
  _image->SetSprite(sprite);
  _image->SetColor(color);
}

}  // namespace coloring
