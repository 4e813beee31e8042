/*
 * Turns typed text into one component of the picker's colour, and shows that component again
 * whenever the picker reports a change.
 */
#include "ui/picker/color_input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/widgets/text_field.h"
#include "foundation/helpers/strings.h"

namespace coloring::Tintkit {

void ColorInputField::OnCreate() {
  PickerWidget::OnCreate();
  GetNode().Get<TextField>()->OnEndEdit.Subscribe(this, &ColorInputField::endEdit);
}

void ColorInputField::UpdateUI(HSV hsv) {
  if (_property == ColorAxis::None) return;
  GetNode().Get<TextField>()->SetText(std::to_string(std::lround(ValueAlong(_property, hsv, 0) * FullScale())));
}

void ColorInputField::endEdit(std::string_view text) {
  ColorPicker& picker = colorPicker();
  const std::optional<float> number = ParseNumber<float>(ReplaceAll(text, ",", "."));
  if (!number || std::isnan(*number)) {
    if (!text.empty()) Log::Info("Not a number: {}", text);
    return UpdateUI(picker.hsv);
  }

  // Input out of range goes to the nearer end: 300 in a red field becomes 1 and is shown as 255.
  const float value = std::clamp(*number / FullScale(), 0.f, 1.f);
  if (float* component = HsvComponent(picker.hsv, _property)) *component = value;
  Color color = picker.GetColor();
  if (float* component = RgbComponent(color, _property)) {
    *component = value;
    // SetColor recomputes hue and saturation from RGB, so an edit that changes nothing skips it
    // and leaves them exact.
    if (!NearlyEqual(color, picker.GetColor())) picker.SetColor(color);
  }
  picker.UpdateUI();
}

}  // namespace coloring::Tintkit
