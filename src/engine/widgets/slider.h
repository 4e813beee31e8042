// A control that picks a number by a press or a drag: the least at the left or the bottom.
#pragma once

#include "engine/widgets/axis.h"
#include "engine/widgets/control.h"

namespace coloring {

class Slider : public Control, public DragHandler {
 public:
  struct Config {
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    Axis axis = Axis::Horizontal;
    // The slider sets the anchors of these two along its axis. The handle travels the length of its parent, and the
    // fill stretches from the start of its parent to the value.
    Handle<Node> handle;
    Handle<Node> fill;
  };

  Event<float> OnValueChanged;
  Event<> OnReleased;

  explicit Slider(Config config);

  float Min() const { return _config.min; }
  float Max() const { return _config.max; }

  float Value() const { return _config.value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  // From 0 at the least to 1 at the most.
  float NormalizedValue() const;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnClickCancelled(const PointerEvent&) override {}  // It stays pressed while it is dragged.
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool TakesDrags() const override { return true; }
  bool UsesDragThreshold() const override { return false; }

  Config _config;
};

}  // namespace coloring
