// The frame around a finished drawing, in one of several designs.
#pragma once

#include <vector>

#include "engine/gfx/image.h"

namespace coloring {

class PictureFrameView : public Component {
 public:
  // Images that show the same sprite, and that sprite for each design.
  struct Group {
    std::vector<Handle<Image>> images;
    std::vector<Sprite> sprites;
  };

  struct Config {
    Group corners, sides, topsAndBottoms;
  };

  explicit PictureFrameView(Config config) : _config(std::move(config)) {}

  void NextFrame();
  void increaseSpriteIndex();

 private:
  Config _config;
  std::size_t _currentSpriteIndex = 0;
};

}  // namespace coloring
