// Dresses the index in its first frame: gives it its background, and puts away the scenery that other themes show.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace coloring {

class Image;

class IndexLayout : public Component {
 public:
  // A scene may leave out any of the scenery.
  struct Config {
    Handle<Image> imgBackground;
    Handle<Node> imgBoy;
    Handle<Node> imgVanes;
    Handle<Node> imgSun;
    Handle<Node> btnSun;
    Handle<Node> imgClouds;
    Handle<Node> imgSky;
    Handle<Node> holderSunCloudsBack;
  };

  static constexpr std::string_view ImgBackgroundFileName = "Images/GUI/background-wide-clean-large";

  explicit IndexLayout(Config config) : _config(std::move(config)) {}

 private:
  void OnStart() override;

  Config _config;
};

}  // namespace coloring
