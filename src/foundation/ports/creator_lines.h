// The lines that the user draws in the mandala creator. When the run may end before the user has decided on them, they
// are kept as a design, which the next start lists.
#pragma once

#include "engine/core/service.h"

namespace coloring {

class CreatorLines : public Service<CreatorLines> {
 public:
  // True once the lines are a design on disk, or when there are none to keep: written now if need be. False when they
  // could not be written, of which the user has been told.
  virtual bool KeepAsADesign() = 0;
};

}  // namespace coloring
