// One place of the shade grid: its look, and what choosing it does.
#pragma once

#include "engine/core/tween.h"
#include "engine/scene/component.h"
#include "ui/palette/color_models.h"

namespace coloring {

class Graphic;

class SpecificColorButtonView : public Component {
 public:
  static constexpr float FLIP_HALF_TIME = 0.12f;

  struct Config {
    Handle<Graphic> colorImage;  // Its node is what flips, so the button can be touched meanwhile.
    Handle<Node> toggleActiveIndicator;
    Handle<Graphic> toggleIndicatorImage;
    bool darkenActiveIndicator = false;
  };

  explicit SpecificColorButtonView(Config config) : _config(std::move(config)) {}

  void SetToggleIndicator(bool on);
  void ChangeColor(Color newColor, float delay);

 private:
  Config _config;
  std::optional<Color> _color;  // Shown, or about to be.
  Tween _flip;
};

class SpecificColorButtonController : public Component {
 public:
  static constexpr float WAVE_SPEED = 50;  // Columns per second.

  // Only when the user taps a shade.
  static inline StaticEvent<> OnSpecificColorButtonClicked;

  SpecificColorButtonController(SpecificColorButtonModel model, SpecificColorButtonView& view)
      : _model(model), _view(view) {}

  // The one activated last, even if the colour has since been changed elsewhere.
  static SpecificColorButtonController* CurrentlyActiveButton() { return currentlyActiveButton->Get(); }
  static void DeactivateAllSpecificButtons();

  void ThisSpecificColorButtonClicked();
  void ThisSpecificColorButtonActivated();
  void HandleOnPrimaryColorChanged(const PrimaryColorModel& primaryColorModel, bool changeSpecificButtonToDefault);
  void handleColorChangedExternally(Color newColor);

 private:
  void OnCreate() override;
  Task ActivateAfterTheFlip();

  static inline PerRun<Handle<SpecificColorButtonController>> currentlyActiveButton;
  static inline PerRun<TaskHandle> _pendingActivation;

  SpecificColorButtonModel _model;
  Handle<SpecificColorButtonView> _view;
};

}  // namespace coloring
