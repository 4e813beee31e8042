// Decides each frame whether the fingers paint, pan or pinch, and passes them to the tool or to the zoom.
#pragma once

#include <array>

#include "canvas/touch/tool_hand_off.h"
#include "engine/core/input.h"

namespace coloring {

class TouchArbiter {
 public:
  // Seconds within which a second finger turns a gesture into a pinch; after that it is ignored.
  static constexpr float tresholdMultiTouch = 0.3f;

  explicit TouchArbiter(DrawerMain& canvas) : _canvas(canvas), _tool(canvas) {}

  void Update();

  ToolHandOff& Tool() { return _tool; }

 private:
  enum class Gesture { None, Paint, Pan, Pinch };

  bool IsSuspended() const;
  void Arbitrate();
  bool PanRestsOnBottomBar();
  void Paint();
  void Pan(glm::vec2 position);
  void Pinch(const Touch& first, const Touch& second);
  void handleEndTouch();

  DrawerMain& _canvas;
  ToolHandOff _tool;
  Gesture _gesture = Gesture::None;
  double _momentFirstTouch = 0;
  bool _fingerIsSwipingOnBottomGUI = false;
  std::array<int, 2> _pinchFingers{};
};

}  // namespace coloring
