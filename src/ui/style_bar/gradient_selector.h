// The settings bar's choice of gradients for the fill tool.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coloring {

class gradientButtonController;
class GradientSettingsModel;
class Graphic;

class gradientSelectorView : public Component {
 public:
  // An example is either tinted or painted.
  struct Config {
    std::vector<Handle<Graphic>> colorImagesInGradientSelector;
    std::vector<Handle<gradientButtonController>> paintedPreviews;
  };

  explicit gradientSelectorView(Config config) : _config(std::move(config)) {}

  void Initialize();

  // Only while the selector is open.
  void ChangeColors();

  static void ApplyGradientValues(const GradientSettingsModel& model);

 private:
  Config _config;
  bool _isInitDone = false;
};

// One preset's button. The preset is the GradientSettingsModel on its node.
class GradientSettingsButtonView : public Component {
 public:
  struct Config {
    Handle<Node> activeIndicator;
    bool isDefaultOn = false;
  };

  static inline StaticEvent<const GradientSettingsButtonView&> OnGradientButtonPressed;

  explicit GradientSettingsButtonView(Config config);

  // A tap: the preset is applied and shown as chosen, the selector closes, and the choice is reported.
  void ChooseAndReport() const;
  // Applies the preset and shows it as chosen, without reporting a choice.
  void ClickThisButton(bool closeGradientSelector) const;

 private:
  void OnCreate() override;

  Config _config;
};

}  // namespace coloring
