/*
 * Maps a touch in the rectangle to a value from 0 to 1 per axis and stores it in the picker, whose
 * UpdateUI comes back through OnChange_HSV to move the marker.
 */
#include "ui/picker/get_color_in_rect.h"

namespace coloring::Tintkit {

void GetColorInRect::OnDrag(const PointerEvent& event) {
  const Rect rect = GetNode().LocalRect();
  const glm::vec2 at = glm::clamp((GetNode().WorldToLocal(event.position) - rect.min) / rect.Size(), 0.f, 1.f);

  ColorPicker& picker = colorPicker();
  Color color = picker.GetColor();
  for (const auto& [axis, value] : {std::pair{_config.X_Axis, at.x}, {_config.Y_Axis, at.y}}) {
    if (float* component = HsvComponent(picker.hsv, axis)) *component = value;
    // The copy gathers both RGB axes: with red at 0.25 and green at 0.5, the second SetColor
    // carries both.
    if (float* component = RgbComponent(color, axis)) {
      *component = value;
      picker.SetColor(color);
    }
  }
  picker.UpdateUI();
}

void GetColorInRect::UpdateUI(HSV hsv) {
  if (!_config.colorPointer) return;
  // By its anchors, so that it stays right when the rectangle is laid out later.
  const glm::vec2 at{ValueAlong(_config.X_Axis, hsv, 0.5f), ValueAlong(_config.Y_Axis, hsv, 0.5f)};
  _config.colorPointer->SetAnchors(at, at);
}

}  // namespace coloring::Tintkit
