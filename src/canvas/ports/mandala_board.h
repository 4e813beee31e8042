// The mandala creator, which borrows the canvas to draw on. The canvas works without it.
#pragma once

#include "engine/core/service.h"

namespace coloring {

class IDrawer;

class MandalaBoard : public Service<MandalaBoard> {
 public:
  virtual IDrawer* activeCreatorDrawingTool() const = 0;

  // Makes the snap grid, as large as the open drawing.
  virtual void CreateAllPointsInLines() = 0;
  virtual void undoLastLinePoints(int undoPointer) = 0;
  virtual void ClearObjects() = 0;
  virtual void SetOkButtonStatus(bool active) = 0;
  virtual void ShowHelperLines(bool doshow) = 0;
};

}  // namespace coloring
