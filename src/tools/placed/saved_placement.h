// Where a stamp or a text box stands, to and from the fractions of the page in which it is saved.
#pragma once

#include "foundation/model/stamp_save_object.h"

namespace coloring {

class Node;

RelativePlacement SavedPlacementOf(const Node& container);

// Older records hold a size in pixels, and a position that may be in screen pixels or missing.
inline bool IsOlderForm(const RelativePlacement& saved) { return saved.size.x >= 1; }

// Moves and turns the container, and gives the size that it had. What would lie off the page lands near its middle.
glm::vec2 RestorePlacement(Node& container, const RelativePlacement& saved);

template <class Record>
RelativePlacement PlacementIn(const Record& record) {
  return {{record.relPosX, record.relPosY}, {record.width, record.height}, std::optional(record.rotZ).value_or(0)};
}

}  // namespace coloring
