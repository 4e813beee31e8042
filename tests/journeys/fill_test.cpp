/*
 * Paints regions by touch and checks the resulting page pixels together with the undo count and
 * the need to save. Most tests open a page, tap points from the fixture's list of regions and
 * compare colours with a tolerance, which is 0 where the paint must match exactly. Later ones
 * cover zooming, the baked line art, mystery pages, the eyedropper's memory of filled areas and
 * clearing. Paint takes a moment to dry, so screenshots that are compared as a whole are taken
 * only after that.
 */
#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/zoom_controller.h"
#include "engine/gfx/renderer.h"
#include "foundation/performance/set_performance.h"
#include "foundation/ports/navigator.h"
#include "harness/steps/strokes.h"
#include "journeys/canvas_journey.h"
#include "tools/brush/line_drawer.h"
#include "tools/eyedropper/eye_dropper.h"
#include "tools/fill/fill_drawer.h"
#include "tools/fill/flood_fill.h"

namespace coloring {
namespace {

using testing::Not;
using FillJourney = CanvasJourney;

TEST_F(FillJourney, FillsRecoloursErasesAndUndoes) {
  LaunchAndOpen();
  Fill(1, kCherry);
  // The wide tolerance allows for paint that is still appearing; the exact value is checked in the
  // next line.
  EXPECT_THAT(PagePixel(*this, regions[1]), IsNear(kCherry, 80)) << "a tap shows at once";
  EXPECT_THAT(ColorOf(1), IsNear(kCherry, 0));
  EXPECT_THAT(ColorOf(0), IsNear(kWhite, 0));

  Fill(1, kMoss);
  EXPECT_THAT(ColorOf(1), IsNear(kMoss, 0));
  FillDrawer::Instance()->ActivateEraser(true);
  // The colour given here does not matter, since the eraser paints white.
  Fill(1, kNavy);
  EXPECT_THAT(ColorOf(1), IsNear(kWhite, 0));

  // Four fills were made, so the first undo uncovers moss below the erased white, and the third
  // leaves the bare page.
  for (const Color earlier : {kMoss, kCherry, kWhite}) {
    Undo(*this);
    EXPECT_THAT(PagePixel(*this, regions[1]), IsNear(earlier, 0));
  }
  EXPECT_TRUE(Canvas().BoolCanvasClear());
  EXPECT_FALSE(Canvas().BoolSaveNecessary());

  FillDrawer::Instance()->ActivateEraser(false);
  Fill(1, kNavy);
  EXPECT_THAT(ColorOf(1), IsNear(kNavy, 0));
}

TEST_F(FillJourney, AGradientIsCentredUnderTheFingerAndComesBackOnUndoAtAnyZoom) {
  LaunchAndOpen();
  // At full intensity the centre is white and the chosen colour is reached towards the outside.
  FillDrawer::Instance()->gradient = {.gradientType = GradientType::radial, .intensity = 1};
  const glm::ivec2 tap{150, 200};
  FillWith(*this, tap, kNavy);
  const Bitmap picture = PagePicture();
  EXPECT_THAT(picture.Pixel(tap), IsNear(kWhite, 2));
  // Compares the points at x = 290 and x = 10, equally far from the tap at 150; they differ if the
  // gradient is centred anywhere else.
  EXPECT_THAT(picture.Pixel(tap + glm::ivec2(140, 0)), IsNear(picture.Pixel(tap - glm::ivec2(140, 0)), 2));
  EXPECT_THAT(picture.Pixel(picture.size - 10), IsNear(kNavy, 2));

  FillWith(*this, tap, kCherry);
  // Zooming between the fill and its undo shows that the gradient is rebuilt in page coordinates
  // and not from where the finger was on the screen.
  Pinch(OnScreen(regions[1]), 200, 600);
  Undo(*this);
  const Bitmap undone = PagePicture();
  for (int x = 0; x < picture.Width(); x += 7) EXPECT_THAT(undone.Pixel({x, 30}), IsNear(picture.Pixel({x, 30}), 1));
}

TEST_F(FillJourney, ATapThatLeavesAnAreaLookingAsItDidRecordsAndMarksNothing) {
  LaunchAndOpen();
  FillDrawer& fill = *FillDrawer::Instance();
  Fill(1, kCherry);
  Pause();  // Saved, with the area still on the page.
  Resume();
  LetPaintDry(*this);

  const GradientSettings radial{.gradientType = GradientType::radial, .intensity = 1};
  const GradientSettings plain{.intensity = 0.5f, .rotation = 30};  // Which a plain colour does not show.
  const glm::ivec2 aside = regions[1] + glm::ivec2(3, 0);
  // Each tap is judged against the paint left by the ones before, so the order matters. Moving a
  // radial gradient by 3 pixels counts as a change, whereas a plain colour looks the same wherever
  // it is tapped. Starting from 1, the step count goes 1, 2, 2, 3, 4, 5, 5.
  const struct {
    Color color;
    GradientSettings gradient;
    glm::ivec2 tap;
    bool changes;
  } taps[] = {
      {kCherry, plain, aside, false},    {kCherry, radial, regions[1], true}, {kCherry, radial, regions[1], false},
      {kCherry, radial, aside, true},    {kMoss, radial, aside, true},        {kMoss, {}, aside, true},
      {kMoss, plain, regions[1], false},
  };
  int steps = UndoSteps();
  for (const auto& tap : taps) {
    SCOPED_TRACE(testing::Message() << "tap " << &tap - taps);
    fill.gradient = tap.gradient;
    FillWith(*this, tap.tap, tap.color);
    steps += tap.changes;
    EXPECT_EQ(UndoSteps(), steps);
    // The first fill was saved above, so saving becomes necessary with the second step and not
    // before.
    EXPECT_EQ(Canvas().BoolSaveNecessary(), steps > 1);
  }
}

TEST_F(FillJourney, ATapInTheShadeAnAreaHasStillCoversWhatWasDrawnOnItSince) {
  LaunchAndOpen("owl");
  // Ends with the fill tool active again, so that the fills after it are fills.
  const auto scribbleAt = [&](glm::vec2 middle) {
    ChooseTool(*this, "ToolLine");
    Canvas().ChangeCurColor(kNavy);
    DrawStroke(*this, Trace(6, middle - glm::vec2(40, 0), middle + glm::vec2(40, 0)));
    ChooseTool(*this, "ToolFill");
  };
  Fill(1, kCherry);
  scribbleAt(DrawingRect().min + glm::vec2(150, 250));
  Fill(1, kCherry);
  // Two steps are the first fill and the line; the second fill, in the same cherry, adds none.
  EXPECT_EQ(UndoSteps(), 2) << "a line far from the area changes nothing there";

  for (const bool erasing : {false, true}) {
    SCOPED_TRACE(erasing ? "with the eraser" : "in a colour");
    const Color shade = erasing ? kWhite : kCherry;
    FillDrawer::Instance()->ActivateEraser(erasing);
    Fill(1, kCherry);
    scribbleAt(OnScreen(regions[1]));
    // Set again because the scribble has changed tool and colour in the meantime.
    FillDrawer::Instance()->ActivateEraser(erasing);
    const int steps = UndoSteps();
    // Makes sure that the line covers the sampled point; without that the checks below would prove
    // nothing.
    ASSERT_THAT(ColorOf(1), Not(IsNear(shade, 80)));

    Fill(1, kCherry);
    // The area had this shade already, but the line on top makes the fill a real change.
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_THAT(ColorOf(1), IsNear(shade, 1));
    Undo(*this);
    EXPECT_THAT(ColorOf(1), Not(IsNear(shade, 80))) << "the line is back";
  }
}

TEST_F(FillJourney, ATapIsAStepExactlyWhenItWouldChangeWhatTheScreenShows) {
  const auto scribble = [this](const std::vector<glm::vec2>& points) {
    ChooseTool(*this, "ToolLine");
    Canvas().ChangeCurColor(kNavy);
    DrawStroke(*this, points);
    ChooseTool(*this, "ToolFill");
  };
  const auto across = [](glm::vec2 middle) { return Trace(6, middle - glm::vec2(40, 0), middle + glm::vec2(40, 0)); };
  // Around two sides of the region's bounds, so that the line's bounds hold the region but its ink keeps clear.
  const auto around = [](const PixelMask& region) {
    // Runs along the top and down the right side, 25 pixels outside. For bounds from (100, 100) to
    // (200, 180) the path is (75, 205), (225, 205), (225, 100), whose own bounds enclose the
    // region.
    const PixelRect bounds = BoundsOf(region.Runs());
    const glm::vec2 topLeft = OnScreen(bounds.min + glm::ivec2(-25, bounds.size.y + 25));
    const glm::vec2 topRight = OnScreen(bounds.Max() + 25), bottomRight = OnScreen({bounds.Max().x + 25, bounds.min.y});
    std::vector<glm::vec2> points = Trace(8, topLeft, topRight);
    for (const glm::vec2 point : Trace(8, topRight, bottomRight)) points.push_back(point);
    return points;
  };
  // Above the bars, which follow the colour.
  const auto shownPage = [] {
    // Cuts off everything below the drawing area's lower edge: with that edge at 200, a screen
    // 1000 high leaves 800 rows.
    const Bitmap screen = Renderer::ReadScreen();
    const int bottom =
        static_cast<int>(CanvasBackground::Instance()->DeviceMaxDrawingViewPortScreenSpaceCorners()[0].y);
    return screen.Cropped({{0, bottom}, screen.size - glm::ivec2(0, bottom)});
  };
  constexpr int kFilled = 1, kNeighbour = 2, kBlank = 3;
  // Its paint is then the picture that the page starts from.
  const auto reopenWith = [this](int region) {
    Fill(region, kMoss);
    GoHomeAndSave(*this);
    OpenNewestDrawing(*this);
  };
  // A case is what happens before the tap, which region is tapped, whether with the eraser, and
  // whether that should show. Each runs in its own launch, so none depends on the paint of
  // another.
  const struct {
    const char* what;
    std::function<void()> before;
    int region;
    bool erasing;
    bool changes;
  } cases[] = {
      {"a neighbour filled since meets it only under the line they share", [this] { Fill(kNeighbour, kMoss); }, kFilled,
       false, false},
      {"a line whose bounds reach over it but whose ink does not",
       [&] { scribble(around(calculateFillArea(Coloring::Instance()->BoolReadingColor(), regions[kFilled]))); },
       kFilled, false, false},
      {"a line across it", [&] { scribble(across(OnScreen(regions[kFilled]))); }, kFilled, false, true},
      {"an eraser stroke across it",
       [&] {
         LineDrawer::Instance()->SetEraserActivated(true);
         scribble(across(OnScreen(regions[kFilled])));
         LineDrawer::Instance()->SetEraserActivated(false);
       },
       kFilled, false, true},
      {"the eraser on a region never coloured", {}, kBlank, true, false},
      {"the eraser where a reopened drawing shows no paint, beside paint that the lines hide",
       [&] { reopenWith(kNeighbour); }, kFilled, true, false},
      {"the eraser where a reopened drawing shows paint", [&] { reopenWith(kBlank); }, kBlank, true, true},
      {"the eraser over a line across a region never coloured", [&] { scribble(across(OnScreen(regions[kBlank]))); },
       kBlank, true, true},
  };
  for (const auto& tap : cases) {
    SCOPED_TRACE(tap.what);
    LaunchAndOpen("owl");
    // Eraser cases begin on an unpainted page, so they have just the paint that their own
    // preparation adds.
    if (!tap.erasing) Fill(kFilled, kCherry);
    if (tap.before) tap.before();
    const int steps = UndoSteps();
    // Saving what was prepared makes the later question about saving depend on the tap alone.
    // Without a step there is nothing to save.
    if (steps > 0) {
      Pause();  // Saved.
      Resume();
    }
    FillDrawer::Instance()->ActivateEraser(tap.erasing);
    Canvas().ChangeCurColor(kCherry);
    // Paint that was still drying would change the screen by itself and look like an effect of the
    // tap.
    LetPaintDry(*this);
    const Bitmap shown = shownPage();

    TapPage(*this, regions[tap.region]);
    LetPaintDry(*this);
    EXPECT_EQ(UndoSteps(), steps + tap.changes);
    EXPECT_EQ(Canvas().BoolSaveNecessary(), tap.changes);
    // Ties the two together: the screen may differ if and only if a step was recorded.
    EXPECT_EQ(shownPage() == shown, !tap.changes);
    if (tap.changes) {
      EXPECT_THAT(ColorOf(tap.region), IsNear(tap.erasing ? kWhite : kCherry, 1)) << "the line is covered";
      Undo(*this);
      LetPaintDry(*this);
      EXPECT_TRUE(shownPage() == shown) << "the line is back";
    } else if (steps == 0) {
      EXPECT_FALSE(IsShown("Undo") || IsShown("Ok"));
      Tap("Home");
      Wait(1);
      EXPECT_EQ(Navigator::Get().ActiveScreen(), ScreenType::index) << "nothing to ask about";
    }
    Quit();
  }
}

TEST_F(FillJourney, NoWhiteShowsBetweenAFillAndItsLineAtAnyZoom) {
  LaunchAndOpen("scales");
  const PixelMask& lines = Coloring::Instance()->BoolReadingColor();
  const glm::ivec2 centre = lines.Size() / 2;
  constexpr int kReach = 40;
  Canvas().ChangeCurColor(kBlack);
  // Walks over the clear stretches between the lines, row by row, and fills those that reach into
  // the square around the centre.
  for (const PixelRun& run : lines.Inverted().Runs()) {
    const bool isNearCentre =
        std::abs(run.y - centre.y) <= kReach && run.end >= centre.x - kReach && run.begin <= centre.x + kReach;
    // The fill tool keeps one id per pixel, row after row: on a page 100 wide, the pixel (5, 2)
    // has index 205. An id of 0 means not filled yet, so a region spread over many rows is tapped
    // only once.
    const std::size_t index = run.y * lines.Size().x + run.begin;
    if (isNearCentre && FillDrawer::Instance()->fillObjectIDForPixel()[index] == 0) TapPage(*this, {run.begin, run.y});
  }
  LetPaintDry(*this);

  for (const float zoom : {0.6f, 1.3f, 6.9f}) {
    ZoomController::Instance()->SetZoom(zoom);
    // Two pixels are left out at each side, so the edge of the filled square does not count.
    const Rect area{OnScreen(centre - kReach + 2), OnScreen(centre + kReach - 2)};
    // With black paint and dark lines everything in the area should be dark, so the brightest
    // value finds any gap.
    const Bitmap shown = Renderer::ReadScreen().Cropped({area.min, area.Size()});
    // Where two lines run together the ink is a shade thinner; a halo would be over 100.
    EXPECT_LE(std::ranges::max(shown.data), 40) << "at zoom " << zoom;
  }
}

TEST_F(FillJourney, ASlowDeviceBakesTheLineArtOnceAndItLooksTheSame) {
  Launch();
  Wait(6);  // Until the frame rate has been measured.
  OpenPage(*this, "lotus");
  const Bitmap live = PagePicture();
  // Looks the texture up on every call, because baking puts another one in its place.
  const auto lineArt = [] { return CanvasBackground::Instance()->CleanColoringPageSprite().texture; };
  const TexturePtr original = lineArt();

  SetPerformance::OnDeviceGotSlow.Raise();
  EXPECT_NE(lineArt(), original);
  EXPECT_TRUE(PagePicture() == live);

  // A second report of slowness must not paint again, which an unchanged version proves.
  const std::uint64_t version = lineArt()->Version();
  SetPerformance::OnDeviceGotSlow.Raise();
  EXPECT_EQ(lineArt()->Version(), version);
}

TEST_F(FillJourney, OnlyABetaBuildFillsEveryRegionForTesting) {
  for (const auto& [version, isBeta] : {std::pair{"1.54", false}, {"1.55", true}}) {
    // Has to be set before the launch for the app to start as that version.
    device.appVersion = version;
    LaunchAndOpen();
    Canvas().ChangeCurColor(kMoss);
    EXPECT_EQ(IsShown("TestFillAll"), isBeta);
    // Without the button the function is called directly, so the test shows that hiding the button
    // is not the only barrier.
    isBeta ? Tap("TestFillAll") : FillDrawer::Instance()->testFillAll();
    Wait(1);
    EXPECT_EQ(UndoSteps() > 20, isBeta);
    Quit();
  }
}

TEST_F(FillJourney, AMysteryPageShowsItsLinesOnlyAsItIsFilled) {
  Launch();
  OpenMysteryPage(*this);
  // The smallest value on the page is 255, so every pixel is white and no line can be seen.
  EXPECT_EQ(std::ranges::min(PagePicture().data), 255);

  // This page was not opened by LaunchAndOpen, so the points to tap are worked out afresh.
  regions = Regions();
  Fill(1, kNavy);
  EXPECT_THAT(ColorOf(1), IsNear(kNavy));
  // The clear stretch around the tapped point ends at a line; the pixel just past it must be
  // light, with every channel at least 155.
  const PixelRun run = Coloring::Instance()->BoolReadingColor().ClearRunAround(regions[1]);
  EXPECT_THAT(PagePicture().Pixel({run.end + 1, run.y}), IsNear(kWhite, 100));
}

TEST_F(FillJourney, HoldingAFingerPicksTheColourInsteadOfFilling) {
  LaunchAndOpen();
  std::vector<Color> picked;
  // Collects what is reported, to tell one event at the end from one for each colour passed.
  EyeDropper::OnColorPickedByEyedropper.Subscribe(&Canvas(), [&](Color color) { picked.push_back(color); });
  Fill(1, kCherry);
  Fill(2, kMoss);
  Fill(2, kNavy);
  // Navy is undone, so the eyedropper has to know the moss below it and not the colour filled
  // last.
  Undo(*this);

  FingerDown(OnScreen(regions[1]));
  Wait(0.6);
  // The colour changes while the finger is still down, before anything is reported.
  EXPECT_EQ(Canvas().CurColor(), kCherry);
  EXPECT_TRUE(IsShown("Drop"));
  const Rect before = DrawingRect();
  FingerMove(OnScreen(regions[2]));
  RunFrames(3);
  FingerUp();
  Wait(0.3);

  // Only the colour under the lifted finger is reported, not the cherry where the hold began.
  EXPECT_THAT(picked, testing::ElementsAre(kMoss));
  // Moving the finger while picking must not drag the page along.
  EXPECT_EQ(DrawingRect(), before);
  EXPECT_EQ(UndoSteps(), 2);
  EXPECT_FALSE(IsShown("Drop"));

  // Takes away the moss and leaves one step. Held there again, the touch becomes a fill, which
  // makes it two.
  Undo(*this);
  Hold(OnScreen(regions[2]), 0.7);
  EXPECT_EQ(UndoSteps(), 2) << "there is nothing to pick any more, so the touch is a tap";
}

TEST_F(FillJourney, Past256ColoursTheEyedropperKnowsTheNearest) {
  LaunchAndOpen();
  EyeDropper& eyeDropper = *EyeDropper::Instance();
  // Fills the table with shades of red. For i = 102 the red is 0.4, the nearest to the colour
  // filled below, which gets no entry of its own any more.
  for (int i = 0; i < 300; ++i) eyeDropper.getColorIdForCurrentColor({static_cast<float>(i % 255) / 255, 0, 0});
  FillWith(*this, regions[1], {0.4f, 0.02f, 0});
  EXPECT_THAT(eyeDropper.GetColorForPositionOnCanvas(regions[1]), IsNear(Color{0.4f, 0, 0}, 0));
}

TEST_F(FillJourney, ClearingWipesThePaintAndWhatTheEyedropperKnowsOfIt) {
  LaunchAndOpen();
  Fill(1, kCherry);
  Canvas().askClear();
  Wait(1);
  // The clearing waits for this answer.
  Tap("Yes");
  Wait(1);
  EXPECT_THAT(ColorOf(1), IsNear(kWhite));
  // The eyedropper keeps its own record of the areas, which has to be wiped along with the
  // picture.
  EXPECT_EQ(EyeDropper::Instance()->GetColorForPositionOnCanvas(regions[1]), kWhite);

  // New fills in both areas show that the page can be painted normally after clearing.
  Fill(2, kMoss);
  Fill(1, kNavy);
  EXPECT_THAT(ColorOf(1), IsNear(kNavy));
  EXPECT_THAT(ColorOf(2), IsNear(kMoss));
}

}  // namespace
}  // namespace coloring
