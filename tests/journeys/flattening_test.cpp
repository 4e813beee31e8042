/*
 * Paints until 99 steps can be undone, then adds one more and checks that the oldest 75 become
 * part of a flat image, which leaves 25. Pictures of the page taken at 75 and at 99 steps are the
 * measure: undoing back to those counts has to give the same pixels. The tap counter lives in the
 * fixture, so later fills go on round the regions where earlier ones stopped.
 */
#include "journeys/canvas_journey.h"
#include "tools/fill/fill_drawer.h"

namespace coloring {
namespace {

class FlatteningJourney : public CanvasJourney {
 protected:
  FlatteningJourney() { LaunchAndOpen(); }

  // Goes round 60 regions, so that some are recoloured.
  void FillUntil(int steps) {
    // The hue repeats only after 97 taps, so a region met again 60 taps later gets another colour:
    // region 0 has hue 0 at tap 0 and 60/97 at tap 60.
    for (; UndoSteps() < steps; ++_taps) Fill(_taps % 60, Color::FromHsv({static_cast<float>(_taps % 97) / 97, 1, 1}));
  }

  static auto LiveAreas() {
    return std::ranges::count_if(FillDrawer::Instance()->fillObjects(), [](const fillArea* area) { return area; });
  }

 private:
  int _taps = 0;
};

TEST_F(FlatteningJourney, ChangesNothingOnThePageAndUndoGoesBackToIt) {
  FillDrawer::Instance()->gradient = {.gradientType = GradientType::ripple, .intensity = 0.5f};
  FillUntil(75);
  const Bitmap after75 = PagePicture();
  FillUntil(99);  // The image is grabbed while these fade in over the old paint.
  const Bitmap after99 = PagePicture();

  Fill(60, kCherry);
  EXPECT_EQ(UndoSteps(), 25);
  EXPECT_EQ(LiveAreas(), 25);

  Undo(*this);
  EXPECT_TRUE(PagePicture() == after99);
  Undo(*this, 24);
  EXPECT_FALSE(IsShown("Undo")) << "what was flattened is there for good";
  EXPECT_TRUE(IsShown("Ok")) << "and can be finished";
  EXPECT_TRUE(PagePicture() == after75);
  EXPECT_TRUE(Canvas().BoolSaveNecessary());
  EXPECT_FALSE(Canvas().BoolCanvasClear());

  Fill(3, kNavy);
  EXPECT_THAT(ColorOf(3), IsNear(kNavy, 130));
  Undo(*this);
  GoHomeAndSave(*this);
  OpenNewestDrawing(*this);
  EXPECT_TRUE(PagePicture() == after75);
}

TEST_F(FlatteningJourney, StepsThatWereUndoneAfterTheGrabDoNotComeBack) {
  // 76 leaves the first 75 steps as they were, while 70 takes off five of them, which new fills
  // then replace.
  for (const int undoneTo : {76, 70}) {
    FillUntil(85);
    Wait(1.1);
    Undo(*this, 85 - undoneTo);
    for (int region = 61; UndoSteps() < 99; ++region) Fill(region, kMoss);
    Wait(1.1);
    const Bitmap before = PagePicture();

    Fill(99, kCherry);
    Undo(*this);
    ASSERT_EQ(UndoSteps(), 24);
    EXPECT_TRUE(PagePicture() == before) << undoneTo;
  }
}

TEST_F(FlatteningJourney, TheEraserTakesOffOnlyWhatTheFlattenedImageShows) {
  FillUntil(99);
  Fill(60, kCherry);
  ASSERT_EQ(UndoSteps(), 25);
  FillDrawer::Instance()->ActivateEraser(true);

  Fill(70, kNavy);
  EXPECT_EQ(UndoSteps(), 25) << "never coloured";
  // Region 1 was filled by taps 1 and 61, both among the 75 flattened, so no step that can still
  // be undone holds its colour.
  Fill(1, kNavy);
  EXPECT_EQ(UndoSteps(), 26) << "coloured by steps that were flattened";
  EXPECT_THAT(ColorOf(1), IsNear(kWhite, 0));
}

TEST_F(FlatteningJourney, ALineThatIsStillBeingDrawnIsWaitedFor) {
  // The line becomes step 75, the last one to be flattened, so the picture that 25 undos lead back
  // to has to contain it.
  FillUntil(74);
  Canvas().ChangeDrawingModeToLine(true);
  Wait(0.5);
  FingerDown({200, 1200});
  for (const float x : {300, 500, 700, 900}) {
    Wait(0.5);
    FingerMove({x, 1200});
  }
  FingerUp();
  Wait(0.1);
  const Bitmap after75 = PagePicture();

  Canvas().ChangeDrawingModeToFill(true);
  FillUntil(99);
  Fill(60, kCherry);
  ASSERT_EQ(UndoSteps(), 25);
  Undo(*this, 25);
  EXPECT_TRUE(PagePicture() == after75);
}

}  // namespace
}  // namespace coloring
