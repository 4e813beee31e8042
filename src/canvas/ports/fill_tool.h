// The fill tool's knowledge of the page, which the canvas renews when a page is loaded or wiped.
#pragma once

#include "engine/core/service.h"

namespace coloring {

class FillTool : public Service<FillTool> {
 public:
  // Forgets which area lies where.
  virtual void ResetFillArrays() = 0;

  // Takes over the loader's line mask.
  virtual void initProcessColor() = 0;
};

}  // namespace coloring
