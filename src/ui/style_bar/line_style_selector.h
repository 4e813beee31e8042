// The settings bar's choice of brush styles and sizes, with examples in the current colour. The size buttons' examples
// and the settings button's carry a SetExampleLineTexture, which shows the chosen style's example.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace coloring {

class Image;

class LineStyleSelectorView : public Component {
 public:
  struct Config {
    std::vector<Handle<Image>> styleButtons;
    std::vector<Handle<Image>> sizeButtons;
  };

  explicit LineStyleSelectorView(Config config) : _config(std::move(config)) {}

  void HandleClickSetLineMaterial(std::string_view material);
  void HandleClickSetLineSizePercentage(int percentage);
  void HandleClickSetLineThickness(int thickness);  // In thousandths of the screen's height.
  void SetStyleOfSizeButtons(const Node& styleExample);
  void setColorsOfExampleImages();

 private:
  void OnStart() override;

  Config _config;
};

// The settings button's example of the brush.
class lineSettingsButton : public Component {
 public:
  explicit lineSettingsButton(Handle<Image> exampleImage) : _exampleImage(std::move(exampleImage)) {}

  void ChangeColor();
  void setImage(const Node& styleExample);

 private:
  void OnCreate() override;
  void OnEnable() override { ChangeColor(); }

  Handle<Image> _exampleImage;
};

}  // namespace coloring
