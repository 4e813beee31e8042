// The arithmetic of stamps: where tapped ones land, how they follow a finger, and which angles they snap to.
#pragma once

#include "engine/core/geometry.h"

namespace coloring {

// Three rows of cells in the upper part of the screen, so that stamps tapped in one after another do not hide each
// other.
class SpawnGrid {
 public:
  // The left and the right edge are fractions of the screen's width.
  SpawnGrid(glm::ivec2 screenSize, glm::vec2 edges);

  // After the last cell comes the first again.
  glm::vec2 Next();
  void Reset() { _next = 0; }

 private:
  float _cell;
  int _columns;
  glm::vec2 _firstCell;
  int _next = 0;
};

// A slow finger moves a stamp by a part of its way, for precision; a fast one also pulls it nearer.
glm::vec2 DraggedPosition(glm::vec2 stamp, glm::vec2 previousFinger, glm::vec2 finger);

// The nearest quarter turn if that is less than `tolerance` away, or else the angle as it is.
float SnappedToQuarterTurn(float degrees, float tolerance);

}  // namespace coloring
