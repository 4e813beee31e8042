// The mandala creator's toolbar: what its toggles, its slider and its buttons do.
#pragma once

#include "engine/scene/component.h"

namespace coloring {

class Slider;
class Toggle;

class CreatorToolsView : public Component {
 public:
  struct Config {
    Handle<Toggle> mirrored, freehand, straightLine, ellipse, diamond, triangle;
    Handle<Slider> segments;
    Handle<Node> OKButton;  // Absent where the top bar has the OK.
  };

  explicit CreatorToolsView(Config config) : _config(std::move(config)) {}

  void HandleClickHomeButton();
  void HandleClickOKButton();
  void HandleClickClearButton();
  void showOkButton(bool status);

 private:
  void OnCreate() override;

  Config _config;
};

}  // namespace coloring
