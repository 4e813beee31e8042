// A named part of a texture: a cheap value, which may be empty. And the pictures among the resources.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/gfx/texture.h"

namespace coloring {

struct Sprite {
  std::string name;
  TexturePtr texture;
  std::optional<Rect> region;  // In texels; the whole texture unless set.

  static Sprite Of(TexturePtr texture, std::string name = {}) { return {std::move(name), std::move(texture)}; }

  explicit operator bool() const { return texture != nullptr; }
  Rect Region() const { return region ? *region : Rect{{}, texture ? glm::vec2(texture->Size()) : glm::vec2(0)}; }
  glm::vec2 Size() const { return Region().Size(); }

  bool operator==(const Sprite&) const = default;
};

// Paths are resource paths without ".png". A picture is shared for as long as anyone holds it, and has mipmaps. One
// that is missing or damaged gives null, or an empty sprite.
TexturePtr LoadTexture(std::string_view path);

// The sprite is named after the last part of its path.
Sprite LoadSprite(std::string_view path);

}  // namespace coloring
