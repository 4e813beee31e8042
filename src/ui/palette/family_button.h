// One family of the palette: its look, and what choosing it does.
#pragma once

#include "engine/scene/component.h"
#include "ui/palette/color_models.h"

namespace coloring {

class Graphic;
class PrimaryColorButtonView;

class PrimaryColorButtonController : public Component {
 public:
  explicit PrimaryColorButtonController(const PrimaryColorModel& primaryColor) : _primaryColor(primaryColor) {}

  // Returned by reference because the view recognises its family by this object's address.
  const PrimaryColorModel& PrimaryColor() const { return _primaryColor; }

  void OnThisPrimaryButtonClickHandler();
  void handleColorChangedByOtherMethod(Color color);

 private:
  // Lets the view enter itself in _view.
  friend class PrimaryColorButtonView;

  void OnCreate() override;
  void OnStart() override;
  // Announces the family with the grid set to its default shade; used at the start, on a new
  // drawing and on a tap.
  void Choose() const;

  PrimaryColorModel _primaryColor;
  // Empty until the view's OnCreate fills it, which has to happen before a picked colour arrives.
  Handle<PrimaryColorButtonView> _view;
};

class PrimaryColorButtonView : public Component {
 public:
  struct Config {
    Handle<PrimaryColorButtonController> thisPrimaryButtonController;
    Handle<Graphic> colorImage;  // Its node grows while the family is chosen.
    Handle<Node> activeIndicator;
  };

  explicit PrimaryColorButtonView(Config config) : _config(std::move(config)) {}

  void ShowAsActive(bool isThisOneActive);
  // The flag concerns the shade grid alone and has no effect here.
  void OnAnyPrimaryButtonClicked(const PrimaryColorModel& clickedPrimary, bool switchToDefault);

 private:
  void OnCreate() override;

  Config _config;
};

}  // namespace coloring
