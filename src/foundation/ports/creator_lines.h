// The lines that the user draws in the mandala creator. When the run may end before the user has decided on them, they
// are kept as a design, which the next start lists.
#pragma once

#include <optional>

#include "engine/core/service.h"
#include "foundation/io/write_failure.h"

namespace coloring {

class CreatorLines : public Service<CreatorLines> {
 public:
  // There are lines that the user has not decided on, and they are not on disk.
  virtual bool HasUnkeptLines() const = 0;

  // Nothing once the lines are a design on disk, or when there are none to keep: written now if need be. Else why they
  // could not be written, of which the user has been told.
  virtual std::optional<WriteFailure> KeepAsADesign() = 0;
};

}  // namespace coloring
