// Knows the fill area at each pixel of the drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "canvas/pixels/pixel_mask.h"
#include "engine/core/handle.h"

namespace coloring {

class AreaRegister {
 public:
  using Id = std::int16_t;

  // No areas, on a drawing of that size.
  void Reset(glm::ivec2 size);

  // The id for the next area: a new one or, when those have run out, that of an area that is gone.
  std::optional<Id> FreeId();
  void Add(Id id, Handle<Object> area, std::span<const PixelRun> pixels);

  Id IdAt(glm::ivec2 pixel) const { return _ids[static_cast<std::size_t>(pixel.y) * _width + pixel.x]; }

  // Null where there is none, or where it has been destroyed.
  Object* AreaAt(glm::ivec2 pixel) const { return _areas[IdAt(pixel)].Get(); }

  // By id; the first is always empty.
  const std::vector<Handle<Object>>& Areas() const { return _areas; }

  // Row by row; 0 where there never was an area.
  std::span<const Id> IdsByPixel() const { return _ids; }

 private:
  std::vector<Handle<Object>> _areas{nullptr};
  std::vector<Id> _ids;
  int _width = 0;
};

}  // namespace coloring
