/*
 * Plays a drawing from opening to saving. Drawing pixels become screen points through OnScreen(),
 * which taps and pixel reads share, so both follow the present zoom and position. Loading and
 * saving are awaited by their state, animations by fixed times. Regions() reads the page's line
 * mask to find places worth tapping.
 */
#include "harness/steps/canvas.h"

#include <algorithm>
#include <functional>
#include <map>

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/zoom_controller.h"
#include "foundation/ports/canvas_capture.h"
#include "foundation/ports/navigator.h"
#include "foundation/storage/save_load.h"
#include "harness/shown_nodes.h"
#include "tools/fill/flood_fill.h"
#include "ui/panels/popup_controller.h"
#include "ui/panels/popup_view.h"

namespace coloring {
namespace {

constexpr double kFadeSeconds = 0.85;
constexpr double kUnfoldSeconds = 0.12;
constexpr int kDistanceFromLines = 5;

// Five rounds of Interior() thin out the space between the lines. A region with nothing left after
// them gives Regions() no candidate.
PixelMask AwayFromLines(const PixelMask& lines) {
  PixelMask away = lines.Inverted();
  for (int step = 0; step < kDistanceFromLines; ++step) away = away.Interior();
  return away;
}

}  // namespace

void OpenBlankPage(AppHarness& app) {
  TapOnIndex(app, "IndexBlank");
  WaitForCanvas(app);
}

void OpenMysteryPage(AppHarness& app) {
  TapOnIndex(app, "IndexMystery");
  // The question does not have to come; where it does, the page opens after a yes.
  if (IsShown("Yes")) app.Tap("Yes");
  WaitForCanvas(app);
}

void WaitUntilLoaded(AppHarness& app) {
  app.WaitUntil([] {
    return Navigator::Get().ActiveScreen() == ScreenType::canvas && !Coloring::Instance()->BusyLoadingColoringPage();
  });
}

std::vector<glm::ivec2> Regions() {
  const PixelMask& lines = Coloring::Instance()->BoolReadingColor();
  const auto middleOf = [](const PixelRun& run) { return glm::ivec2((run.begin + run.end) / 2, run.y); };

  // From the middle outwards, which keeps clear of the buttons in the corners.
  std::vector<PixelRun> candidates = AwayFromLines(lines).Runs();
  // The sort goes by the middle of a run: one from 100 to 140 counts as 120. It is stable, so runs
  // equally far from the centre keep their order.
  std::ranges::stable_sort(candidates, {}, [&](const PixelRun& run) {
    return glm::distance(glm::vec2(middleOf(run)), glm::vec2(lines.Size()) / 2.f);
  });

  PixelMask seen(lines.Size());
  std::multimap<int, glm::ivec2, std::greater<>> byArea;
  for (const PixelRun& candidate : candidates) {
    // A region yields many runs, but the first one fills it and marks it as seen. The pixel
    // returned is thus from the run nearest the page's centre.
    if (seen.IsSet(middleOf(candidate))) continue;
    int area = 0;
    for (const PixelRun& run : calculateFillArea(lines, middleOf(candidate)).Runs()) {
      seen.Set(run);
      // The end of a run is exclusive: from 10 to 14 adds 4 pixels.
      area += run.end - run.begin;
    }
    byArea.emplace(area, middleOf(candidate));
  }
  std::vector<glm::ivec2> regions;
  // The map runs from the largest area down, and equal areas keep the order they were added in,
  // nearest the centre first.
  for (const auto& [area, pixel] : byArea) regions.push_back(pixel);
  return regions;
}

glm::vec2 OnScreen(glm::ivec2 pixel) {
  // With the drawing's corner at (40, 300) and a zoom of 2, pixel (100, 50) lies at (240, 400).
  return DrawingRect().min + glm::vec2(pixel) * ZoomController::Instance()->CurrentZoomFactor();
}

Rect DrawingRect() { return ZoomController::Instance()->GetNode().WorldBounds(); }

void TapPage(AppHarness& app, glm::ivec2 pixel) { app.Tap(OnScreen(pixel)); }

void FillWith(AppHarness& app, glm::ivec2 pixel, Color color) {
  DrawerMain::Instance()->ChangeCurColor(color);
  TapPage(app, pixel);
}

void LetPaintDry(AppHarness& app) { app.Wait(kFadeSeconds); }

Color32 PagePixel(const AppHarness& app, glm::ivec2 pixel) { return app.ScreenPixel(OnScreen(pixel)); }

Bitmap PagePicture() { return CanvasCapture::Get().Capture(CaptureContent::WholePicture); }

void ChooseTool(AppHarness& app, std::string_view button) {
  app.Tap("ToolMenu");
  // The button has to unfold from the menu before it can be tapped.
  app.Wait(kUnfoldSeconds);
  app.Tap(button);
}

void TapAStampAndAFont(AppHarness& app) {
  constexpr double kPanelSeconds = 0.5;
  ChooseTool(app, "ToolStamp");
  app.Wait(kPanelSeconds);
  app.Tap("cat");
  ChooseTool(app, "ToolText");
  app.Wait(kPanelSeconds);
  // The first font is found by its place, not by a fixed name. This throws if the font panel is
  // not shown.
  app.Tap(ShownNode("LatinFonts").Children().front()->Name());
}

void TapAndLetSlide(AppHarness& app, std::string_view button) {
  app.Tap(button);
  app.Wait(PopupView::TIME_FOR_POPUP_ANIMATION + 0.05);
}

void Undo(AppHarness& app, int steps) {
  app.WaitUntil([] { return IsShown("Undo"); });
  // The button is awaited once, before the first tap. Asking for more steps than there are throws
  // as soon as the button is gone.
  for (int step = 0; step < steps; ++step) app.Tap("Undo");
}

void GoHomeAndSave(AppHarness& app) {
  app.Tap("Home");
  if (PopupController::Instance()->PUView().IsPopupShown()) {
    // The popup counts as shown while it still slides in, and a tap on a moving button may miss
    // it.
    app.Wait(PopupView::TIME_FOR_POPUP_ANIMATION);
    app.Tap("Yes");
  }
  WaitForIndex(app);
}

void WaitForIndex(AppHarness& app) {
  app.WaitUntil(
      [] { return Navigator::Get().ActiveScreen() == ScreenType::index && !SaveLoad::Instance()->BusySaving(); });
  // The index is the active screen before it has finished sliding in.
  WaitForSlides(app);
}

}  // namespace coloring
