/*
 * Keeps the gradient examples in the current color while their panel is open, and lets preset
 * buttons choose the fill tool's gradient. A button applies the preset on its node, then raises a
 * static event by which the buttons update their indicators.
 */
#include "ui/style_bar/gradient_selector.h"

#include "canvas/drawer_main.h"
#include "engine/gfx/graphic.h"
#include "ui/style_bar/extend_bar_view.h"
#include "ui/style_bar/gradient_previews.h"

namespace coloring {

void gradientSelectorView::Initialize() {
  // A second call returns here, before it could subscribe twice.
  if (std::exchange(_isInitDone, true)) return;
  DrawerMain::OnColorChange.Subscribe(this, &gradientSelectorView::ChangeColors);
  ExtendBarView::OnExtendBarShow.Subscribe(this, &gradientSelectorView::ChangeColors);
  ChangeColors();
}

void gradientSelectorView::ChangeColors() {
  // Color changes are skipped while the panel is closed. Nothing is lost, as the opening raises
  // OnExtendBarShow, which leads here again.
  if (ExtendBarView::Instance()->CurrentStatus() != extendBarCurrentStatus::GradientSelector) return;
  for (const Handle<Graphic>& image : _config.colorImagesInGradientSelector) {
    if (image) image->SetColor(DrawerMain::Instance()->CurColor());
  }
  for (const Handle<gradientButtonController>& preview : _config.paintedPreviews) preview->ChangeColor();
}

void gradientSelectorView::ApplyGradientValues(const GradientSettingsModel& model) { UseGradient(model.gradient); }

GradientSettingsButtonView::GradientSettingsButtonView(Config config) : _config(std::move(config)) {
  // Already, so that it hears the default button even if that one is created first.
  OnGradientButtonPressed.Subscribe(this, [this](const GradientSettingsButtonView& pressed) {
    // Every button hears the press and compares itself with the sender: if B of A, B and C is
    // pressed, B lights up and the others go dark.
    _config.activeIndicator->SetActive(&pressed == this);
  });
}

void GradientSettingsButtonView::OnCreate() {
  // The default goes past ChooseAndReport, so it is not counted as a choice, and leaves the bar
  // alone.
  if (_config.isDefaultOn) ClickThisButton(false);
}

void GradientSettingsButtonView::ChooseAndReport() const {
  ClickThisButton(true);
  ReportGradientChoice(GetNode().Get<GradientSettingsModel>()->gradient.gradientType);
}

void GradientSettingsButtonView::ClickThisButton(bool closeGradientSelector) const {
  gradientSelectorView::ApplyGradientValues(*GetNode().Get<GradientSettingsModel>());
  OnGradientButtonPressed.Raise(*this);
  // The default passes false and so does not need the bar to exist yet.
  if (closeGradientSelector) ExtendBarView::Instance()->HideAll();
}

}  // namespace coloring
