/*
 * Flattens old undo steps in two stages. At 75 steps a task renders the page as it was after the
 * first 75 into a texture. At 100 that texture becomes the background and those 75 records are
 * dropped, which leaves 25 to undo. `_backgroundTexture` passes the image from one stage to the
 * other, and the busy flag keeps a second grab from starting meanwhile.
 */
#include "canvas/undo/coloring_combiner.h"

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "foundation/model/current_drawing_model.h"
#include "foundation/ports/navigator.h"
#include "foundation/storage/save_load.h"

namespace coloring {
namespace {

constexpr int kFlattenedSteps = ColoringCombiner::NUMBER_OF_UNDO_STEPS_FOR_GRABBING_SCREENSOT;
constexpr int kMaxFalseTries = 5;

bool IsFlattenablePageOpen() {
  const Coloring& loader = *Coloring::Instance();
  return loader.CurrentPage() && !loader.IsBlankPageOpen() && Navigator::Get().ActiveScreen() == ScreenType::canvas;
}

}  // namespace

void ColoringCombiner::PersistImageExceptLastUndoSteps() {
  // The sixth failed grab puts an end to combining, as the count is not reset here.
  if (!IsFlattenablePageOpen() || _falseTries > kMaxFalseTries) return;
  DrawerMain& canvas = *DrawerMain::Instance();
  const int count = canvas.UndoStack().Count();

  if (count == kFlattenedSteps) _backgroundTexture = nullptr;  // It shows steps that have since been undone.
  if (count >= kFlattenedSteps && !_backgroundTexture && !_busyGrabbingCombinedTexture) {
    StartTask(GrabScreenshotForCombining());
  }
  if (count >= NUMBER_OF_UNDO_STEPS_FOR_CLEANUP && _backgroundTexture) {
    Log::Info("Combiner: clean up");
    // The exchange empties the field, so that a new grab can start when the history reaches 75
    // again.
    CanvasBackground::Instance()->SetBackgroundColoringPage(std::exchange(_backgroundTexture, nullptr), {}, true);
    canvas.DropOldestUndoSteps(kFlattenedSteps);
  }
}

Task ColoringCombiner::GrabScreenshotForCombining() {
  Log::Info("Combiner: grab screenshot");
  _busyGrabbingCombinedTexture = true;
  co_await Seconds(1);

  // A line is recorded when it begins, so the last step to be grabbed may still be growing.
  const DrawerMain& canvas = *DrawerMain::Instance();
  while (canvas.UndoStack().Count() == kFlattenedSteps && canvas.BoolDrawing()) co_await NextFrame();
  _busyGrabbingCombinedTexture = false;
  // The user may have undone steps or left the page during the wait. The busy flag is already
  // down, so a later step can try again.
  if (canvas.UndoStack().Count() < kFlattenedSteps || !IsFlattenablePageOpen()) co_return;

  TexturePtr image =
      Texture::CreateTarget(Coloring::Instance()->CurrentDrawing()->DrawingSizeInt, TextureFormat::RGB24);
  // Hides the newer steps for the render. They have to be replayed whether it succeeds or not, and
  // nothing is awaited in between, so the task does not yield with the page rewound.
  const Action replayNewerSteps = canvas.UndoStack().RewindTo(kFlattenedSteps);
  if (SaveLoad::Instance()->PersistColoringPageToTexture(*image, false)) {
    _backgroundTexture = std::move(image);
  } else {
    ++_falseTries;
  }
  replayNewerSteps();
}

}  // namespace coloring
