// Marks a button of the index while the user is on the screen that it stands for.
#pragma once

#include "engine/core/color.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"
#include "foundation/ports/navigator.h"

namespace coloring {

class Image;
class Label;

class IndexButtons : public Component {
 public:
  struct Config {
    ScreenName screenName = ScreenName::Index;
    Handle<Image> image;
    Sprite selectedImage;
    Sprite unselectedImage;
    Handle<Label> buttonText;
    Color selectedTextColor;
    Color unselectedTextColor;
  };

  explicit IndexButtons(Config config) : _config(std::move(config)) {}

 private:
  void OnStart() override;
  void ShowFor(ScreenName current);

  Config _config;
};

}  // namespace coloring
