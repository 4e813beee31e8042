// The bubble that follows the finger during a pick and shows the colour.
#pragma once

#include "engine/gfx/graphic.h"

namespace coloring {

class EyeDropperView : public Component {
 public:
  struct Config {
    Handle<Graphic> colorIndicator;
    Handle<Graphic> background;  // Grey behind a colour that would be lost on white.
  };

  explicit EyeDropperView(Config config) : _config(std::move(config)) {}

  void SetActive(bool state);
  void SetPosition(glm::vec2 screenPosition);
  void SetColor(Color col);

 private:
  void ShowColorAtOnce(Color color);

  Config _config;
  bool _isShown = false;
  Color _color = kWhite;  // What the indicator shows, or is turning into.
};

}  // namespace coloring
