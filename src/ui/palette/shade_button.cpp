/*
 * Recolours the shade grid when a family is chosen and keeps track of the one shade that is
 * active. Each button takes its colour from the family by row and column, and the default or
 * matching one activates itself, after a short wait if its node is active. Activation sends the
 * colour through the hub to the drawer, then moves the mark over from the previous button. The
 * active button and the waiting activation are shared by all buttons, which is why a tap on one
 * can stop a wait begun by another.
 */
#include "ui/palette/shade_button.h"

#include "canvas/drawer_main.h"
#include "engine/gfx/graphic.h"
#include "engine/scene/node_tweens.h"
#include "foundation/analytics/analytics_handler.h"
#include "tools/eyedropper/eye_dropper.h"
#include "ui/palette/main_color_selector_controller.h"
#include "ui/shell/bottom_bar_controller.h"

namespace coloring {

void SpecificColorButtonView::SetToggleIndicator(bool on) {
  Node& indicator = *_config.toggleActiveIndicator;
  Tweens::Kill(indicator);
  indicator.SetActive(on);
  if (!on) return;
  indicator.SetScale({0, 0});
  TweenScale(indicator, 1.15f, 0.2f).Then(TweenScale(indicator, 1, 0.08f));
}

void SpecificColorButtonView::ChangeColor(Color newColor, float delay) {
  // _color is set as soon as a flip is ordered, so a second request for the same colour leaves the
  // running flip alone.
  if (_color && NearlyEqual(*_color, newColor)) return;
  _color = newColor;
  if (_config.darkenActiveIndicator) _config.toggleIndicatorImage->SetColor(DarkTintOf(newColor));

  Graphic& image = *_config.colorImage;
  _flip.Kill();
  // The width shrinks to 0, the colour is swapped while nothing can be seen, and the width grows
  // back.
  _flip = TweenScale(image.GetNode(), {0, 1}, FLIP_HALF_TIME)
              .Delay(delay)
              .OnComplete([&image, newColor] { image.SetColor(newColor); })
              .Then(TweenScale(image.GetNode(), 1, FLIP_HALF_TIME));
}

void SpecificColorButtonController::OnCreate() {
  MainColorSelectorController::OnChangePrimaryColor.Subscribe(
      this, &SpecificColorButtonController::HandleOnPrimaryColorChanged);
  EyeDropper::OnColorPickedByEyedropper.Subscribe(this, &SpecificColorButtonController::handleColorChangedExternally);
  BottomBarController::OnEraserDisabled.Subscribe(
      this, [this] { handleColorChangedExternally(DrawerMain::Instance()->CurColor()); });
}

void SpecificColorButtonController::DeactivateAllSpecificButtons() {
  // Otherwise a waiting shade would activate later and overrule the colour that was picked freely.
  _pendingActivation->Stop();
  if (const auto active = std::exchange(*currentlyActiveButton, nullptr)) active->_view->SetToggleIndicator(false);
}

void SpecificColorButtonController::ThisSpecificColorButtonClicked() {
  // A quick choice must not be overruled by the default of the family chosen just before it.
  _pendingActivation->Stop();
  ThisSpecificColorButtonActivated();
  OnSpecificColorButtonClicked.Raise();
  AnalyticsHandler::LogAction(action_category::kColoring, "Click specific color");
}

void SpecificColorButtonController::ThisSpecificColorButtonActivated() {
  MainColorSelectorController::SpecificColorClickHandler(_model);
  _view->SetToggleIndicator(true);
  const auto previous = std::exchange(*currentlyActiveButton, this);
  // A button activated twice in a row finds itself as the previous one and must keep the mark it
  // has just set.
  if (previous && previous.Get() != this) previous->_view->SetToggleIndicator(false);
}

void SpecificColorButtonController::HandleOnPrimaryColorChanged(const PrimaryColorModel& primaryColorModel,
                                                                bool changeSpecificButtonToDefault) {
  _model.MainColor = primaryColorModel.ShadeAt(_model.Row, _model.Column);
  // Only the mark goes; the button stays the current one until another is activated.
  if (CurrentlyActiveButton() == this) _view->SetToggleIndicator(false);

  // With false and no shade near the current colour, no button activates itself and the drawing
  // colour stays.
  if (changeSpecificButtonToDefault ? _model.IsDefault
                                    : NearlyEqual(_model.MainColor, DrawerMain::Instance()->CurColor())) {
    _pendingActivation->Stop();
    if (GetNode().IsActiveInHierarchy()) {
      *_pendingActivation = StartTask(ActivateAfterTheFlip());
    } else {
      ThisSpecificColorButtonActivated();
    }
  }
  // Makes a wave across the columns: column 3 waits 3 / 50 = 0.06 s, swaps its colour at 0.18 s
  // and is done at 0.30 s.
  _view->ChangeColor(_model.MainColor, static_cast<float>(_model.Column) / WAVE_SPEED);
}

Task SpecificColorButtonController::ActivateAfterTheFlip() {
  co_await Seconds(0.34f);
  ThisSpecificColorButtonActivated();
}

void SpecificColorButtonController::handleColorChangedExternally(Color newColor) {
  const bool isActive = CurrentlyActiveButton() == this;
  if (!NearlyEqual(_model.MainColor, newColor)) {
    if (isActive) _view->SetToggleIndicator(false);
  } else if (!isActive) {
    ThisSpecificColorButtonActivated();
  }
}

}  // namespace coloring
