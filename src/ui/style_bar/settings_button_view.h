// The button that opens the settings bar. It shows the gradient or the brush style in use, as fits the tool.
#pragma once

#include "canvas/drawer.h"
#include "engine/scene/component.h"

namespace coloring {

class gradientButtonController;

class SettingsButtonView : public Component {
 public:
  struct Config {
    Handle<Node> gradientSelectButton;
    Handle<Node> linestyleSelectButton;
    Handle<gradientButtonController> gradientPreview;
  };

  explicit SettingsButtonView(Config config) : _config(std::move(config)) {}

  void setButtonToDrawingMode(DrawingModes mode);

 private:
  void OnEnable() override;
  void OnStart() override;

  Config _config;
};

}  // namespace coloring
