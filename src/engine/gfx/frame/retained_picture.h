// A texture that remembers the draw list it shows, so that showing the next one costs only what has changed.
#pragma once

#include "engine/gfx/frame/draw_list.h"

namespace coloring {

class RetainedPicture {
 public:
  explicit RetainedPicture(glm::ivec2 size) : _texture(Texture::CreateTarget(size)) {}

  const TexturePtr& GetTexture() const { return _texture; }
  DrawItems Items() const { return _items; }

  // A backdrop must already show the first of these items, on the same colour. False if no pixel had to be painted.
  bool Show(DrawItems items, Color clearColor, const RetainedPicture* backdrop = nullptr);

  // Lets go of the items but keeps the texture, which is slow to make.
  void Forget() {
    _items.clear();
    _clearColor.reset();
  }

 private:
  TexturePtr _texture;
  DrawList _items;
  std::optional<Color> _clearColor;
};

}  // namespace coloring
