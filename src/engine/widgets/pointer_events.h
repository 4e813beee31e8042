// The pointer events of a node, for code that would rather subscribe than be a handler. The node or a descendant needs
// something to hit: a TouchArea, a control, or a graphic that is a raycast target.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_handlers.h"

namespace coloring {

class PointerEvents : public Component, public PressHandler, public DragHandler {
 public:
  Event<const PointerEvent&> OnDown;
  Event<const PointerEvent&> OnUp;
  Event<const PointerEvent&> OnClick;

  // While these three have no listeners, drags go to the parents.
  Event<const PointerEvent&> OnDragBegin;
  Event<const PointerEvent&> OnDragMove;
  Event<const PointerEvent&> OnDragEnd;

 private:
  void OnPointerDown(const PointerEvent& event) override { OnDown.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { OnUp.Raise(event); }
  void OnPointerClick(const PointerEvent& event) override { OnClick.Raise(event); }
  void OnBeginDrag(const PointerEvent& event) override { OnDragBegin.Raise(event); }
  void OnDrag(const PointerEvent& event) override { OnDragMove.Raise(event); }
  void OnEndDrag(const PointerEvent& event) override { OnDragEnd.Raise(event); }
  bool TakesDrags() const override {
    return OnDragBegin.HasListeners() || OnDragMove.HasListeners() || OnDragEnd.HasListeners();
  }
};

}  // namespace coloring
