// The core of a colour picker: one colour, and the events through which its widgets follow it.
#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "ui/picker/hsv.h"

namespace coloring::Tintkit {

class ColorPicker : public Component {
 public:
  // Raised by UpdateUI, in this order. Only the first has the multiplier applied.
  Event<Color> OnChange;
  Event<Color> OnChange_Color;
  Event<HSV> OnChange_HSV;

  // Whoever changes the colour follows with UpdateUI.
  HSV hsv = HSV::red();
  float outputMultiplier = 1;

  Color GetColor() const { return HSV::HSVToColor(hsv); }
  void SetColor(Color color);  // Black and white keep the hue.

  // "#RRGGBB". A code that cannot be read changes nothing.
  void SetColorByColorCode(std::string_view code);

  void Show(Color color) { Show(HSV::ColorToHSV(color)); }
  void Show(HSV hsvColor);
  void UpdateUI();

 private:
  void OnStart() override { UpdateUI(); }
};

// The part of a widget that knows its picker: the one it was given, or else the nearest above it.
template <class Base = Component>
class PickerWidget : public Base {
 public:
  using Base::Base;

  ColorPicker& colorPicker() {
    if (!_picker) _picker = this->GetNode().template GetInParents<ColorPicker>();
    return *_picker;
  }

  void SetColorPicker(ColorPicker& picker) {
    if (_picker) {
      _picker->OnChange_Color.Unsubscribe(this);
      _picker->OnChange_HSV.Unsubscribe(this);
    }
    _picker = picker;
    Listen(picker);
  }

 protected:
  virtual void Listen(ColorPicker& /*picker*/) {}
  void OnCreate() override { SetColorPicker(colorPicker()); }

 private:
  Handle<ColorPicker> _picker;
};

}  // namespace coloring::Tintkit
