/*
 * Swaps a button's sprite and text colour whenever the navigator reports a screen name: selected
 * if it equals the button's own, unselected otherwise.
 */
#include "catalogue/views/index_buttons.h"

#include "engine/gfx/image.h"
#include "engine/text/label.h"

namespace coloring {

void IndexButtons::OnStart() { Navigator::OnScreenNameChange.Subscribe(this, &IndexButtons::ShowFor); }

void IndexButtons::ShowFor(ScreenName current) {
  const bool isSelected = current == _config.screenName;
  _config.image->SetSprite(isSelected ? _config.selectedImage : _config.unselectedImage);
  _config.buttonText->SetColor(isSelected ? _config.selectedTextColor : _config.unselectedTextColor);
}

}  // namespace coloring
