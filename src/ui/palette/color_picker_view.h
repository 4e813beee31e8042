// Joins the free colour picker's control to the rest of the coloring screen.
#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coloring {

namespace Tintkit {
class ColorPicker;
}

class ColorPickerView : public Component {
 public:
  using OnColorPickerByColorPicker = std::function<void(Color)>;

  static inline PerRun<OnColorPickerByColorPicker> HandleColorPicked;
  static inline StaticEvent<> OnColorPickedFromPicker;

  explicit ColorPickerView(Handle<Tintkit::ColorPicker> picker) : _picker(std::move(picker)) {}

  void SetColor(Color color);
  void ApplyColor();

 private:
  Handle<Tintkit::ColorPicker> _picker;
};

}  // namespace coloring
