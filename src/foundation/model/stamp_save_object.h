// The saved form of one stamp.
#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"

namespace coloring {

// Where a stamp or a text box stands, in fractions of the page, so that it holds at any zoom and on any screen.
struct RelativePlacement {
  glm::vec2 position{};  // Of its centre.
  glm::vec2 size{};
  float rotZ = 0;
};

struct StampSaveObject {
  StampSaveObject() = default;
  // A flip is the image's scale along that axis: 1, or -1 when mirrored.
  StampSaveObject(const RelativePlacement& placement, glm::vec2 flip, std::string sprite, int order);

  float posX = 0, posY = 0;  // Part of the file form, never used.
  float relPosX = 0, relPosY = 0;
  float width = 0, height = 0;              // A width of 1 or more marks an older record, measured in pixels.
  std::optional<float> rotZ, flipX, flipY;  // The oldest records lack them.
  std::string spriteName;
  int sortingOrder = 0;  // Counts stamps and texts together.

  bool operator==(const StampSaveObject&) const = default;
};

}  // namespace coloring
