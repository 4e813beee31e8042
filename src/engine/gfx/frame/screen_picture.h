// The screen from frame to frame. Only what has changed is repainted; and when a sorting layer is crowded, as with the
// strokes of a drawing, all but the newest of it is kept in a backdrop, so that a change on top of the crowd costs the
// same however large the crowd is.
#pragma once

#include "engine/gfx/frame/retained_picture.h"

namespace coloring {

class ScreenPicture {
 public:
  explicit ScreenPicture(glm::ivec2 size) : _screen(size), _backdrop(size) {}

  const TexturePtr& GetTexture() const { return _screen.GetTexture(); }

  // False if it looks as it did.
  bool Show(const Renderer::View& view);

 private:
  std::size_t BackdropLength(DrawItems items) const;

  RetainedPicture _screen;
  RetainedPicture _backdrop;
};

}  // namespace coloring
