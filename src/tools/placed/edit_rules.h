// The arithmetic of editing a stamp or a text box: how large it may be, and what its handle does to it.
#pragma once

#include "engine/core/geometry.h"

namespace coloring {

struct WidthLimits {
  float min = 0;
  float max = 0;

  // Keeps the aspect.
  glm::vec2 Clamp(glm::vec2 size) const;

  // What is too small already may still grow.
  bool Allows(float width, float proposedWidth) const;
};

// A finger on the handle turns and scales an object about its centre. An arm is the finger's offset from that centre.
class HandleGesture {
 public:
  struct Step {
    float degrees = 0;
    float scale = 1;
  };

  explicit HandleGesture(glm::vec2 arm) : _clickDifference(arm) {}

  // Near the centre the slightest move is a wild turn, so there the gesture rests until the finger has left the frame.
  Step MoveTo(glm::vec2 arm, float halfDiagonal, bool isOutsideFrame);

 private:
  glm::vec2 _clickDifference;
  bool _allowedToUseToolSet = true;
};

// The sizes of a selection frame's controls, which take more of a small screen so that they still fit a finger.
struct ToolsetMetrics {
  float ToolsetScaleDownValue = 1;  // The frame's scale on the screen; the sizes are in the frame's units.
  float handleSize = 0;

  static ToolsetMetrics For(glm::vec2 screenSize, float dpi);
  static ToolsetMetrics OfThisScreen();

  float ButtonSize() const { return 0.66f * handleSize; }
  float BarDistance() const { return 0.66f * handleSize; }  // From the frame to the bar's middle.
  glm::vec2 BarSize(int buttons) const { return {handleSize * static_cast<float>(buttons + 1) * 0.75f, handleSize}; }
};

// From 0 to below 360.
float NormalizedDegrees(float degrees);

}  // namespace coloring
