// Shows one component of the picker's colour as a number in the text field on its node, and takes a typed one.
#pragma once

#include <string_view>

#include "ui/picker/color_picker.h"

namespace coloring::Tintkit {

class ColorInputField : public PickerWidget<> {
 public:
  explicit ColorInputField(ColorAxis Property) : _property(Property) {}

  void endEdit(std::string_view text);
  void UpdateUI(HSV hsv);

 private:
  void OnCreate() override;
  void Listen(ColorPicker& picker) override { picker.OnChange_HSV.Subscribe(this, &ColorInputField::UpdateUI); }
  float FullScale() const { return _property == ColorAxis::Hue ? 359 : 255; }

  ColorAxis _property;
};

}  // namespace coloring::Tintkit
