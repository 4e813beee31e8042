// Ranks the hits in its node's subtree: a higher priority is touched first, whatever is drawn over it. The rest of the
// scene has priority 0.
#pragma once

#include "engine/scene/component.h"

namespace coloring {

class Raycaster : public Component {
 public:
  virtual int SortOrderPriority() const = 0;
};

}  // namespace coloring
