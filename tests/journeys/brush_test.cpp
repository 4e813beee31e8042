/*
 * Draws with the brush on a blank page and judges the result by its pixels and its undo steps. The
 * fixture sets a cherry-coloured thick line, and the tests draw across the page at one height,
 * through kLeft, kMiddle and kRight. Whole pictures are compared by how many pixels differ, single
 * points by their nearness to a colour. Undoing between variants gives the next one an empty page.
 */
#include "harness/steps/strokes.h"
#include "journeys/canvas_journey.h"
#include "tools/brush/line_drawer.h"

namespace coloring {
namespace {

constexpr glm::vec2 kLeft{160, 1200}, kMiddle{540, 1200}, kRight{920, 1200};

class BrushJourney : public CanvasJourney {
 protected:
  void SetUp() override {
    Launch();
    OpenBlankPage(*this);
    Canvas().ChangeCurColor(kCherry);
    Choose("BrushSize3");
    Choose("Brush_ThickLine");
  }

  void Choose(const std::string& button) {
    // The first tap on LineStyle opens the panel and the last closes it, so that it does not cover
    // the page. The waits let it slide.
    for (const std::string& name : {std::string("LineStyle"), button, std::string("LineStyle")}) {
      Tap(name);
      Wait(0.6);
    }
  }

  void DrawAcross(int steps = 10) { DrawStroke(*this, Trace(steps, kLeft, kRight)); }
};

TEST_F(BrushJourney, EveryStyleLooksDifferentAndLeavesADotOnATap) {
  const Bitmap empty = PagePicture();
  // The empty page is the first look, so a style that draws nothing fails as surely as one that
  // resembles an earlier style.
  std::vector<Bitmap> looks{empty};
  for (const LineStyle& style : kLineStyles) {
    SCOPED_TRACE(style.name);
    Choose("Brush_" + std::string(style.name));
    Tap(kMiddle);
    EXPECT_GT(Differences(PagePicture(), empty), 300);
    // The dot has to go before the line is drawn, or it would be part of the look.
    Undo(*this);

    DrawAcross();
    const Bitmap look = PagePicture();
    for (const Bitmap& other : looks) EXPECT_GT(Differences(look, other), 3000);
    looks.push_back(look);
    Undo(*this);
  }
  // Undoing every dot and line must bring back the empty page to the pixel.
  EXPECT_EQ(Differences(PagePicture(), empty), 0);
}

TEST_F(BrushJourney, QuickHatchingGivesALineForEveryStroke) {
  // Each a tenth of the page wide, and put down 0.08 s after the last is lifted.
  const float width = DrawingRect().Size().x / 10;
  // The strokes lie 80 apart, from 1400 down to 1000. They are played by hand because DrawStroke()
  // first lets 0.35 s pass, which would take away the haste that is tested.
  for (int stroke = 0; stroke < 6; ++stroke) {
    const glm::vec2 from{300, 1400 - 80 * stroke};
    FingerDown(from);
    RunFrames();
    for (const glm::vec2 point : Trace(6, from, from + glm::vec2(width, 0))) {
      FingerMove(point);
      RunFrames();
    }
    FingerUp();
    RunFrames();
    Wait(0.08);
  }
  EXPECT_EQ(UndoSteps(), 6);
  for (int stroke = 0; stroke < 6; ++stroke) {
    SCOPED_TRACE(testing::Message() << "stroke " << stroke);
    const glm::vec2 from{300, 1400 - 80 * stroke};
    EXPECT_THAT(ScreenPixel(from + glm::vec2(width / 2, 0)), IsNear(kCherry, 40));
    // Two units short of the end: a stroke whose last move was dropped would be white here.
    EXPECT_THAT(ScreenPixel(from + glm::vec2(width - 2, 0)), IsNear(kCherry, 40));
  }
}

TEST_F(BrushJourney, ALongStrokeShowsNoSeamAndIsUndoneInParts) {
  Choose("BrushSize2");
  for (const char* style : {"Brush_ThickLine", "Brush_glow", "Brush_hearts"}) {
    SCOPED_TRACE(style);
    Choose(style);
    DrawAcross();
    const Bitmap inOneLine = PagePicture();
    Undo(*this);

    // The same 760 units as before, but in 65 steps of about 12 instead of 10 of 76. That many
    // points split the stroke into two undo steps, and the picture must still match the undivided
    // line.
    DrawAcross(65);
    ASSERT_EQ(UndoSteps(), 2);
    EXPECT_LT(Differences(PagePicture(), inOneLine), 20) << "a seam is as long as the line is wide";
    Undo(*this, 2);
  }

  Choose("Brush_ThickLine");
  const std::vector<glm::vec2> points = Trace(65, kLeft, kRight);
  DrawStroke(*this, points);
  // One undo takes the second part alone: the right end turns white while the first part stays.
  Undo(*this);
  EXPECT_THAT(ScreenPixel(kRight), IsNear(kWhite));
  // Walks right from the middle while green is low, as it is in the paint and not in white. It
  // stops at the last painted column.
  int end = 0;
  while (ScreenPixel(kMiddle + glm::vec2(end + 1, 0)).g < 128) ++end;
  // Just before the end and 13 above the centre line lies a corner that a straight cut would have
  // left painted.
  EXPECT_THAT(ScreenPixel(kMiddle + glm::vec2(end - 2, 13)), IsNear(kWhite)) << "what stays has a round end again";
}

TEST_F(BrushJourney, TheEraserStaysWhiteWhateverTheStyleOrColour) {
  DrawAcross();
  Choose("Brush_stars");
  Tap("Eraser");
  LineDrawer::Instance()->ChangeColor();  // Not through the canvas, where a new colour also ends the eraser.
  DrawStroke(*this, Trace(10, kLeft, kMiddle));
  for (const glm::vec2 point : Trace(20, kLeft, kMiddle)) ASSERT_THAT(ScreenPixel(point), IsNear(kWhite));
  // The eraser went no further than the middle, so the right end keeps its paint.
  EXPECT_THAT(ScreenPixel(kRight), IsNear(kCherry));

  Undo(*this);
  EXPECT_THAT(ScreenPixel(kLeft), IsNear(kCherry));
}

TEST_F(BrushJourney, ASecondFingerTakesTheStrokeBack) {
  BeginStroke(*this, Trace(4, kLeft, kMiddle));
  ASSERT_THAT(ScreenPixel(kMiddle), IsNear(kCherry));
  // The second finger comes down while the first still draws, which takes back what the screen
  // already showed.
  FingerDown(kRight, 1);
  RunFrames(2);
  FingerUp(0);
  FingerUp(1);
  Wait(0.5);
  EXPECT_THAT(ScreenPixel(kMiddle), IsNear(kWhite));
  // The stroke that was taken back must leave no undo step: otherwise the first undo further down
  // would seem to do nothing.
  EXPECT_EQ(UndoSteps(), 0);
  EXPECT_TRUE(Canvas().BoolCanvasClear());
  EXPECT_FALSE(Canvas().BoolSaveNecessary());
  EXPECT_FALSE(IsShown("Undo") || IsShown("Ok")) << "nothing to undo or to finish";

  DrawAcross();
  EXPECT_THAT(ScreenPixel(kMiddle), IsNear(kCherry));
  EXPECT_TRUE(IsShown("Undo") && IsShown("Ok"));
  Undo(*this);
  EXPECT_THAT(ScreenPixel(kMiddle), IsNear(kWhite)) << "the first undo takes the stroke that shows";
  EXPECT_FALSE(IsShown("Undo") || IsShown("Ok"));
}

TEST_F(BrushJourney, StrokesLieUnderTheFingerAtAnyZoomAndSurviveARestart) {
  DrawAcross();
  Pinch({400, 1000}, 200, 500);
  Wait(1);
  Canvas().ChangeCurColor(kNavy);
  DrawStroke(*this, Trace(10, {540, 800}, {540, 1700}));
  // The upright stroke is centred on 540. Paint at 25 beside it and white at 36 bound half its
  // width on the screen at this zoom.
  EXPECT_THAT(ScreenPixel({540 + 25, 1500}), IsNear(kNavy));
  EXPECT_THAT(ScreenPixel({540 + 36, 1000}), IsNear(kWhite));
  const Bitmap drawn = PagePicture();

  GoHomeAndSave(*this);
  Restart();
  OpenNewestDrawing(*this);
  // Saving and loading must keep the drawing to the pixel, the stroke drawn while zoomed in
  // included.
  EXPECT_EQ(Differences(PagePicture(), drawn), 0);
}

TEST_F(Journey, TheBrushWarmsUpWithoutLeavingAnythingToUndo) {
  // No page is opened, so a step on the stack could come from the start-up alone.
  Launch();
  EXPECT_TRUE(DrawerMain::Instance()->UndoStack().IsEmpty());
  EXPECT_FALSE(DrawerMain::Instance()->BoolSaveNecessary());
}

TEST_F(Journey, TheBrushThicknessRoundsHalvesToEven) {
  // The size has to be set before the launch, for the screen's density counts from the start of
  // the app.
  SetScreen({800, 1400});
  Launch();
  LineDrawer& brush = *LineDrawer::Instance();
  EXPECT_EQ(brush.LineThickness(), 10);
  brush.SetLineThicknessRelativePercentage(50);
  EXPECT_EQ(brush.LineThickness(), 5);
}

}  // namespace
}  // namespace coloring
