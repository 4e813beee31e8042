/*
 * A press of the button raises an overlay, whose first late update after a tap reads the pixel,
 * reports it and destroys the overlay. The colour then reaches the picker, and the button's
 * graphic gets its normal colour back.
 */
#include "ui/picker/dropper.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/gfx/graphic.h"
#include "engine/gfx/renderer.h"
#include "engine/widgets/button.h"

namespace coloring::Tintkit {

void DropperGetColor::OnLateUpdate() {
  if (!_clickedPosition) return;
  // The last pixel is size minus one: x = 1080 on a screen 1080 wide reads 1079.
  const glm::ivec2 pixel = glm::clamp(glm::ivec2(*_clickedPosition), glm::ivec2(0), Screen::Size() - 1);
  OnGetColor.Raise(Color::FromBytes(Renderer::ReadPixel(pixel)).WithAlpha(1));
  GetNode().Destroy();
}

void Dropper::OnCreate() {
  PickerWidget::OnCreate();
  _graph = GetNode().GetInChildren<Graphic>();
  // Taken once here and not at a press, when the graphic may already wear the active colour.
  _normalColor = _graph->GetColor();
  GetNode().Get<Button>()->OnClick.Subscribe(this, &Dropper::OnDropperButton);
}

// An overlay that outlived the picker would swallow the next tap.
void Dropper::OnDisable() {
  if (_overlay) _overlay->GetNode().Destroy();
  _graph->SetColor(_normalColor);
}

void Dropper::OnDropperButton() {
  _graph->SetColor(_config.ActiveColor);
  _overlay = _config.dropperCanvas();
  Log::Info("{} (DropperGetColor)", _overlay->GetNode().Name());
  _overlay->OnGetColor.Subscribe(this, &Dropper::OnGetColorCallback);
}

void Dropper::OnGetColorCallback(Color color) {
  _graph->SetColor(_normalColor);
  colorPicker().SetColor(color);
  colorPicker().UpdateUI();
}

}  // namespace coloring::Tintkit
