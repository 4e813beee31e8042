/*
 * Hides the swatches while the settings bar is open, and shifts their container so that the row
 * stays centred as it grows.
 */
#include "ui/swatches/swatch_view.h"

#include "engine/scene/node_tweens.h"
#include "ui/style_bar/extend_bar_view.h"
#include "ui/swatches/swatch_controller.h"

namespace coloring {

void SwatchView::OnCreate() { ExtendBarView::OnExtendBarShow.Subscribe(this, &SwatchView::HandleExtendBar); }

void SwatchView::HandleExtendBar(extendBarCurrentStatus mode) {
  const bool show = mode == extendBarCurrentStatus::Closed;
  // A status that changes nothing must not restart the growing.
  if (show == _swatchesContainer->IsActiveSelf()) return;
  _swatchesContainer->SetActive(show);
  if (!show) return;
  _swatchesContainer->SetScale({1, 0});
  TweenScale(*_swatchesContainer, 1, TIME_CONSTANT_FOR_SHOW_HIDE);
}

void SwatchView::MoveContainerToLeft() {
  // The goal is kept apart from the node's position, so cutting a slide short does not lose any of
  // the distance.
  _restingX -= DISTANCE_BETWEEN_BUTTONS / 2;
  _move.Kill();
  _move = TweenAnchoredPosition(*_swatchesContainer, {_restingX, 0}, TIME_USED_FOR_ADDING_COLOR);
}

void SwatchView::SetViewForNumberOfSwatches(int number) {
  const int slots = number + (SwatchController::IsPlusButtonVisible() ? 1 : 0);
  // Three swatches and the plus button make four slots, spanning 0 to 135, so the container goes
  // to -67.5.
  _restingX = static_cast<float>(slots - 1) * -DISTANCE_BETWEEN_BUTTONS / 2;
  _move.Kill();
  _swatchesContainer->SetAnchoredPosition({_restingX, 0});
}

}  // namespace coloring
