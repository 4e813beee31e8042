/*
 * Tells a tap from a long press by the time between press and release, and then either selects
 * this swatch or gives it the current colour. Selecting sets the canvas colour, raises
 * OnSwatchButtonActivated so that the other swatches clear their marks, and records this one in
 * the shared _currentlyActive.
 */
#include "ui/swatches/swatch_color_button_view.h"

#include "canvas/drawer_main.h"
#include "engine/core/clock.h"
#include "engine/gfx/graphic.h"
#include "engine/scene/node_tweens.h"
#include "foundation/analytics/analytics_handler.h"
#include "ui/palette/main_color_selector_controller.h"
#include "ui/palette/shade_button.h"
#include "ui/swatches/swatch_controller.h"
#include "ui/swatches/swatch_view.h"

namespace coloring {
namespace {

// Slot 0 is at x = 0 and slot 2 at x = 90.
glm::vec2 PositionOfSlot(int slot) { return {static_cast<float>(slot) * SwatchView::DISTANCE_BETWEEN_BUTTONS, 0}; }

}  // namespace

void SwatchColorButtonView::OnCreate() {
  SwatchController::OnAddSwatchButton.Subscribe(this, &SwatchColorButtonView::MoveOneSlotToTheRight);
  MainColorSelectorController::OnChangeSpecificColor.Subscribe(this, &SwatchColorButtonView::ShowInactive);
  OnSwatchButtonActivated.Subscribe(this, [this](const SwatchColorButtonView& chosen) {
    if (&chosen != this) ShowInactive();
  });
  // Marked only while its colour is in use, or the end of erasing would bring back a colour replaced since.
  DrawerMain::OnColorChange.Subscribe(this, [this] {
    if (DrawerMain::Instance()->CurColor().ToBytes() != _color) ShowInactive();
  });
}

void SwatchColorButtonView::SetColorToColor(Color color) {
  _color = color.ToBytes();
  _config.colorCircle->SetColor(color);
  // A light swatch gets a dark mark and a dark one a white mark, so that it stands out.
  _config.activeIndicator->SetColor(IsLight(color) ? DarkTintOf(color) : kWhite);
}

void SwatchColorButtonView::OnPressButton() { _timeButtonPressed = Clock::RealTime(); }

void SwatchColorButtonView::OnReleaseButton() {
  if (Clock::RealTime() - _timeButtonPressed < TIME_LONG_PRESS) return MakeActive();
  // When another swatch holds the current colour already, that one is selected and this one stays
  // as it was. So no colour appears twice, which the controller's map by colour relies on.
  if (SwatchController::ActivateColorIfAlreadyPresent()) return;
  const Color current = DrawerMain::Instance()->CurColor();
  // Must come before SetColorToColor, as it still needs the old colour from _color to find the
  // entry to remove.
  SwatchController::handleColorUpdatedOfButton(*this, Color::FromBytes(_color), current);
  SetColorToColor(current);
  MakeActive();
  AnalyticsHandler::LogAction(action_category::kSwatches, "Replace Swatch Color");
}

void SwatchColorButtonView::MakeActive() {
  DrawerMain::Instance()->ChangeCurColor(Color::FromBytes(_color));
  // First, since it ends the erasing, which marks the shade of this colour and so unmarks every swatch.
  OnSwatchButtonActivated.Raise(*this);
  SpecificColorButtonController::DeactivateAllSpecificButtons();
  *_currentlyActive = this;
  _config.activeIndicator->GetNode().SetActive(true);
  if (!GetNode().IsActiveInHierarchy()) return;
  // Logged 0.2 seconds later, and not if the swatch has been hidden by then.
  TweenPause(*this, 0.2f).OnComplete([this] {
    if (GetNode().IsActiveInHierarchy()) AnalyticsHandler::LogAction(action_category::kSwatches, "Select Swatch Color");
  });
}

void SwatchColorButtonView::ShowInactive() {
  _config.activeIndicator->GetNode().SetActive(false);
  // Clears the shared handle only if it points here, so that hiding one swatch does not unmark
  // another.
  if (CurrentlyActiveSwatchButtonView() == this) *_currentlyActive = nullptr;
}

void SwatchColorButtonView::ShowPunch(float delay) {
  TweenScale(GetNode(), 1.15f, 0.1f).Delay(delay).Then(TweenScale(GetNode(), 1, 0.1f));
}

void SwatchColorButtonView::DestroyThisSwatchButton() { GetNode().Destroy(); }

void SwatchColorButtonView::PlaceInSlot(int slot) {
  _slot = slot;
  GetNode().SetAnchoredPosition(PositionOfSlot(slot));
}

void SwatchColorButtonView::MoveOneSlotToTheRight() {
  // The slot is counted up at once, so a further move aims from the goal and not from the place
  // reached so far.
  TweenAnchoredPosition(GetNode(), PositionOfSlot(++_slot), SwatchView::TIME_USED_FOR_ADDING_COLOR);
}

}  // namespace coloring
