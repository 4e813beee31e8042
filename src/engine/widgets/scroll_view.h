// A window onto a larger child that a finger or the wheel moves, with inertia and elastic ends. Its node is the window
// and clips its children. Disabling it holds the content still, even in the middle of a drag.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/widgets/axis.h"
#include "engine/widgets/pointer_handlers.h"
#include "engine/widgets/scroll_axis.h"
#include "engine/widgets/touch_area.h"

namespace coloring {

class ScrollView : public TouchArea, public DragHandler {
 public:
  struct Config {
    // A child of the view's node. While it is shorter than the view, its pivot says where in the view it rests.
    Handle<Node> content;
    Axis axis = Axis::Vertical;
  };

  explicit ScrollView(Config config) : _config(std::move(config)) {}

  Node& Content() const { return *_config.content; }

  // x is 0 at the left end and 1 at the right, y is 0 at the bottom and 1 at the top; beyond them while stretched.
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  void ScrollToStart() { SetNormalizedPosition({0, 1}); }

  // Moves no further than it takes to show a descendant of the content, and the margin around it.
  void ScrollIntoView(const Node& node, float margin = 0);

  bool CanScroll() const { return Extent().range > 0; }
  bool IsDragging() const { return _finger.has_value(); }
  void StopMovement() { _motion.Stop(); }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool WantsDirection(glm::vec2 movement) const override;
  bool CatchMotion() override;
  bool OnWheel(glm::vec2 notches) override;

  // Lengths in the view's units. The position counts from the start, which is the top or the left.
  ScrollAxis::Extent Extent() const;
  float Forward(glm::vec2 movement) const;
  float Position() const;
  void MoveTo(float position);

  Config _config;
  ScrollAxis _motion;
  std::optional<int> _finger;
  float _draggedThisFrame = 0;
};

}  // namespace coloring
