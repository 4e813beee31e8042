/*
 * Keeps the row of swatches, as a map from 8-bit colour to button that is shared by the static
 * methods. Starting a drawing clears the row and fills it from the preferences, the plus button
 * adds the current colour, and saving the drawing writes the row back under the drawing's name.
 * The plus button takes up slot 0 while it is visible, so its visibility has to be settled before
 * swatches are placed.
 */
#include "ui/swatches/swatch_controller.h"

#include <algorithm>
#include <bit>

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "engine/core/clock.h"
#include "engine/scene/node_tweens.h"
#include "foundation/io/corvell_io.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/model/current_drawing_model.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/storage/save_load.h"
#include "platform/preferences.h"
#include "tools/eyedropper/eye_dropper.h"
#include "ui/swatches/color_history.h"
#include "ui/swatches/swatch_color_button_view.h"
#include "ui/swatches/swatch_view.h"

namespace coloring {

// Colours that round to the same bytes share a key, and therefore a swatch. The number serves for
// lookup only and is never stored.
std::uint32_t SwatchController::KeyOf(Color color) { return std::bit_cast<std::uint32_t>(color.ToBytes()); }

SwatchColorButtonView* SwatchController::Find(Color color) {
  const auto entry = allSwatchButtons->find(KeyOf(color));
  return entry == allSwatchButtons->end() ? nullptr : entry->second.Get();
}

void SwatchController::OnCreate() {
  DrawerMain::OnClearColoringPage.Subscribe(this, &SwatchController::ClearSwatches);
  Coloring::OnStartNewDrawing.Subscribe(this, &SwatchController::AddSwatchColorsForSavedPage);
  SaveLoad::OnColoringSaved.Subscribe(
      this, [this](const std::string& path, ColoringPageTypes, const Sprite&) { SaveSwatchColors(path); });
  EyeDropper::OnColorPickedByEyedropper.Subscribe(this, [](Color picked) {
    // A picked colour that has no swatch changes nothing in the row.
    if (SwatchColorButtonView* swatch = Find(picked)) swatch->MakeActive();
  });
  _timeStampLastAdd = Clock::RealTime();
  // A drawing opened before this subscribed has already raised its event, so its swatches are
  // loaded here.
  if (const auto& open = Coloring::Instance()->CurrentDrawing()) AddSwatchColorsForSavedPage(open->ColoringPage);
}

bool SwatchController::ActivateColorIfAlreadyPresent() {
  SwatchColorButtonView* swatch = Find(DrawerMain::Instance()->CurColor());
  if (!swatch) return false;
  swatch->MakeActive();
  swatch->ShowPunch(0);
  return true;
}

void SwatchController::handleColorUpdatedOfButton(SwatchColorButtonView& button, Color oldColor, Color newColor) {
  // Erased before the new entry is set, so that the button stays listed even if both colours have
  // the same key.
  allSwatchButtons->erase(KeyOf(oldColor));
  (*allSwatchButtons)[KeyOf(newColor)] = button;
}

void SwatchController::HandlePlusButtonClick() {
  // Presses within half a second of the last accepted one are ignored, which gives the row time to
  // finish sliding.
  if (Clock::RealTime() - _timeStampLastAdd < SwatchView::TIME_USED_FOR_ADDING_COLOR) return;
  _timeStampLastAdd = Clock::RealTime();
  if (ActivateColorIfAlreadyPresent() || allSwatchButtons->size() >= MAX_SWATCHES_ALLOWED) return;

  // The new swatch starts in slot 0, under the plus button, and the event below moves it to slot 1
  // along with the rest of the row.
  AdSwatchButtonInstantly(DrawerMain::Instance()->CurColor(), 0).MakeActive();
  // The eighth swatch stays in slot 0, which the plus button gives up. The other seven hold slots
  // 1 to 7, so nothing has to move.
  if (allSwatchButtons->size() == MAX_SWATCHES_ALLOWED) return SetVisibilityPlusButton(false, /*animateHide=*/true);
  OnAddSwatchButton.Raise();
  _config.swatchView->MoveContainerToLeft();
}

SwatchColorButtonView& SwatchController::AdSwatchButtonInstantly(Color color, int index) {
  SwatchColorButtonView& swatch = _config.swatchTemplate(*_config.SwatchButtonContainer);
  (*allSwatchButtons)[KeyOf(color)] = swatch;
  swatch.SetColorToColor(color);
  swatch.PlaceInSlot(index);
  return swatch;
}

void SwatchController::ClearSwatches() {
  // The map is emptied before the buttons are destroyed, so no lookup can find one that is on its
  // way out.
  for (const auto& [color, swatch] : std::exchange(*allSwatchButtons, {})) swatch->DestroyThisSwatchButton();
  SetVisibilityPlusButton(true, /*animateHide=*/false);
  _config.swatchView->ResetSwatchBar();
}

void SwatchController::SetVisibilityPlusButton(bool targetStatus, bool animateHide) {
  *_isPlusButtonVisible = targetStatus;
  Node& plus = *_config.SwatchPlusButton;
  // A shrinking still under way would otherwise hide the button at its end, even after it had been
  // shown again.
  Tweens::Kill(plus);
  if (!targetStatus && animateHide) {
    TweenScale(plus, 0, 0.3f).OnComplete([&plus] { plus.SetActive(false); });
    return;
  }
  plus.SetScale({1, 1});
  plus.SetActive(targetStatus);
}

void SwatchController::SaveSwatchColors(const std::string& drawingPath) const {
  std::vector<const SwatchColorButtonView*> row;
  for (const auto& [color, swatch] : *allSwatchButtons) row.push_back(swatch.Get());
  // With no swatches nothing is written, and what is stored under that name stays.
  if (row.empty()) return;
  // The map runs in the order of its keys, so the row is sorted by slot to be stored from left to
  // right.
  std::ranges::sort(row, {}, &SwatchColorButtonView::Slot);
  std::vector<Color32> colors(row.size());
  std::ranges::transform(row, colors.begin(), &SwatchColorButtonView::ThisButtonColor);
  Preferences::Get().SetString(pref::ColorHistory(CorvellIO::RemovePathFromFilePath(drawingPath)),
                               FormatColorHistory(colors));
}

void SwatchController::AddSwatchColorsForSavedPage(const PagePtr& model) {
  // Comes first because it also makes the plus button visible again, which the choice of the first
  // slot depends on.
  ClearSwatches();
  if (!model || !model->IsSavedDrawing()) return;
  std::vector<Color32> colors = ParseColorHistory(Preferences::Get().GetString(pref::ColorHistory(model->Name)));
  if (colors.size() >= MAX_SWATCHES_ALLOWED) {
    colors.resize(MAX_SWATCHES_ALLOWED);
    SetVisibilityPlusButton(false, /*animateHide=*/false);
  }
  int slot = IsPlusButtonVisible() ? 1 : 0;
  for (const Color32 color : colors) AdSwatchButtonInstantly(Color::FromBytes(color), slot++);
  _config.swatchView->SetViewForNumberOfSwatches(static_cast<int>(colors.size()));
}

}  // namespace coloring
