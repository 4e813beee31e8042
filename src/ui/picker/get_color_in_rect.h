// A rectangle in which a finger sets the colour along two axes, with a marker where the colour lies.
#pragma once

#include "engine/widgets/pointer_handlers.h"
#include "engine/widgets/touch_area.h"
#include "ui/picker/color_picker.h"

namespace coloring::Tintkit {

class GetColorInRect : public PickerWidget<TouchArea>, public PressHandler, public DragHandler {
 public:
  struct Config {
    ColorAxis X_Axis = ColorAxis::None;
    ColorAxis Y_Axis = ColorAxis::None;
    Handle<Node> colorPointer;  // A child; may be absent.
  };

  explicit GetColorInRect(Config config) : _config(std::move(config)) {}

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void UpdateUI(HSV hsv);

 private:
  bool UsesDragThreshold() const override { return false; }
  void Listen(ColorPicker& picker) override { picker.OnChange_HSV.Subscribe(this, &GetColorInRect::UpdateUI); }

  Config _config;
};

}  // namespace coloring::Tintkit
