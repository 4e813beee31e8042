// One font in the font panel. A tap gives the selected text box that font, or else makes a box; a drag brings a new
// box along under the finger.
#pragma once

#include "tools/placed/palette_button.h"

namespace coloring {

class Graphic;
class Label;

class TextSelectionButton : public PaletteButton {
 public:
  struct Config {
    Handle<Graphic> backgroundImage;  // Shown while the selected box has this font. May be empty.
    Handle<Label> textField;          // Its font is the button's.
    Handle<ScrollView> scrollRect;    // May be empty.
  };

  explicit TextSelectionButton(Config config) : _config(std::move(config)) { SetScrollView(_config.scrollRect); }

  Graphic* BackgroundImage() const { return _config.backgroundImage.Get(); }
  Label& TextField() const { return *_config.textField; }

 private:
  void SetMotherTouched(bool touched) override;
  PlacedObject* SelectedObject() const override;
  void OnPressed() override;
  void OnTapped() override;
  void OnDraggedOut() override;

  Config _config;
};

}  // namespace coloring
