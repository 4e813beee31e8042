/*
 * Puts simulated fingers on an open page and checks how the canvas reads them: as a pinch, a pan,
 * a fill or a stroke. The zoom tests use the fill tool and measure from outside, through the
 * page's rectangle on screen, pixel colours and the number of undo steps. The stroke tests swap in
 * a tool that logs its calls as one string, so that their order can be compared as a whole. Timing
 * is part of the input, as a pause can change how the next touch is read.
 */
#include <fmt/format.h>

#include "canvas/ports/mandala_board.h"
#include "canvas/zoom_controller.h"
#include "foundation/ports/popup_layer.h"
#include "journeys/canvas_journey.h"

namespace coloring {
namespace {

constexpr glm::vec2 kMiddle{540, 1200};

using ZoomJourney = CanvasJourney;

float Zoom() { return ZoomController::Instance()->CurrentZoomFactor().x; }

TEST_F(ZoomJourney, APinchZoomsAboutTheFingersWithinLimitsAndLeavesNoPaint) {
  LaunchAndOpen();
  const Rect fitted = DrawingRect();
  const float minimum = Zoom();
  const glm::ivec2 pixel{400, 700};
  const glm::vec2 centre = OnScreen(pixel);

  // The spread grows from 100 to 300, so the zoom must triple, and the page pixel under the centre
  // must still lie there.
  Pinch(centre, 100, 300);
  EXPECT_NEAR(Zoom(), 3 * minimum, 0.01);
  EXPECT_THAT(OnScreen(pixel), IsNear(centre, 0.5f));

  // Seven times as wide again would make 21 times the minimum; the limit is the minimum plus 6, an
  // offset and not a factor.
  Pinch(centre, 100, 700);
  EXPECT_FLOAT_EQ(Zoom(), minimum + 6);
  EXPECT_THAT(OnScreen(pixel), IsNear(centre, 0.5f));

  Pinch(kMiddle, 0, 300);
  EXPECT_FLOAT_EQ(Zoom(), minimum + 6) << "a pinch from a single point is ignored";

  Pinch(kMiddle, 900, 50);
  Wait(0.5);
  EXPECT_THAT(DrawingRect(), IsNear(fitted, 0.1f));
  EXPECT_EQ(UndoSteps(), 0);
  EXPECT_FALSE(Canvas().BoolSaveNecessary());
}

TEST_F(ZoomJourney, OneFingerPansAndGlidesUpToTheEdgeAndTapsStillHit) {
  LaunchAndOpen();
  const Rect fitted = DrawingRect();
  Pinch(OnScreen(regions[1]), 100, 300);
  Wait(0.5);

  const glm::vec2 before = DrawingRect().min;
  Drag(kMiddle, kMiddle + glm::vec2(0, 100));
  const glm::vec2 released = DrawingRect().min;
  Wait(0.5);
  EXPECT_GT(released.y, before.y + 50);
  EXPECT_GT(DrawingRect().min.y, released.y);
  EXPECT_EQ(UndoSteps(), 0);

  Fill(1, kCherry);
  EXPECT_THAT(ColorOf(1), IsNear(kCherry));

  // Four drags of 900 to the right ask for 3600; the page must stop where its left edge lay when
  // it was fitted.
  for (int i = 0; i < 4; ++i) Drag({100, 1200}, {1000, 1200});
  Wait(0.5);
  EXPECT_NEAR(DrawingRect().min.x, fitted.min.x, 0.1);
}

TEST_F(ZoomJourney, AFillTapThatSlipsRightAfterAnotherStillFillsWhereAfterAPauseItPans) {
  LaunchAndOpen();
  const glm::vec2 region = OnScreen(regions[1]), slip{0, 100};
  Fill(1, kCherry);
  Canvas().ChangeCurColor(kMoss);
  Drag(region, region + slip, 3);
  EXPECT_THAT(ColorOf(1), IsNear(kMoss));

  // ColorOf let the paint dry, and that is the pause: the same gesture now pans and adds no undo
  // step.
  const int steps = UndoSteps();
  Canvas().ChangeCurColor(kNavy);
  Drag(region, region + slip, 3);
  EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(ZoomJourney, AFingerThatIsPutDownAgainDoesNotMakeThePageLeap) {
  LaunchAndOpen();
  FingerDown({500, 1200}, 0);
  FingerDown({600, 1200}, 1);
  RunFrames(2);
  FingerMove({700, 1200}, 1);
  RunFrames(2);
  const Rect zoomed = DrawingRect();

  FingerUp(1);
  RunFrames(3);
  // Finger 1 lands 583 away from finger 0, after leaving at a spread of 200. Measured against that
  // old spread the page would grow 2.9 times, so the new contact has to start a new measurement.
  FingerDown({1000, 1500}, 1);
  RunFrames(3);
  EXPECT_THAT(DrawingRect(), IsNear(zoomed, 0.1f));
}

// Stands in for the creator, whose drawer is the one tool that a test can hand to the canvas.
class RecordingTool : public IDrawer, public MandalaBoard {
 public:
  std::string TakeCalls() { return std::exchange(_calls, {}); }

  void DrawBegin(glm::vec2 at, int order) override { _calls += fmt::format("begin({},#{}) ", at.x, order); }
  // A move equal to the last entry is dropped, so a finger held still gives the same log however
  // many frames pass.
  void DrawMove(glm::vec2 at) override {
    if (const auto move = fmt::format("move({}) ", at.x); !_calls.ends_with(move)) _calls += move;
  }
  void DrawEnd() override { _calls += "end "; }
  void CancelCurrentDrawingAction() override { _calls += "cancel "; }

  IDrawer* activeCreatorDrawingTool() const override { return const_cast<RecordingTool*>(this); }
  void CreateAllPointsInLines() override {}
  void undoLastLinePoints(int) override {}
  void ClearObjects() override {}
  void SetOkButtonStatus(bool) override {}
  void ShowHelperLines(bool) override {}

 private:
  std::string _calls;
};

class StrokeJourney : public CanvasJourney {
 protected:
  StrokeJourney() {
    Launch();
    OpenBlankPage(*this);
    MandalaBoard::Connect(tool);
    Canvas().ChangeDrawingModeToMandalaCreator(true);
  }
  // The app was handed `tool`, a member that dies before the base class is torn down, so it has to
  // stop here.
  ~StrokeJourney() override { Quit(); }

  // Presses at x = 400, then moves.
  void Slide(float toX) {
    FingerDown({400, 1200});
    RunFrames();
    FingerMove({toX, 1200});
    RunFrames();
  }
  void Lift(int id = 0) {
    FingerUp(id);
    RunFrames();
  }

  RecordingTool tool;
};

// Also right after another, as in hatching: only the fill tool, which pans, needs a sloppy second tap to stay a tap.
TEST_F(StrokeJourney, ATouchIsATapUntilItHasMovedFarEnoughAlsoRightAfterAnother) {
  const struct {
    double pause;
    float toX;
    const char* calls;
  } touches[] = {{1, 424, "begin(400,#0) end "},
                 {1, 425, "begin(400,#1) move(425) end "},
                 {0.1, 424, "begin(400,#2) end "},
                 {0.1, 425, "begin(400,#3) move(425) end "}};
  // A press at 400 counts as moved at 425 but not at 424, after either pause. The order number
  // runs on from touch to touch.
  for (const auto& [pause, toX, calls] : touches) {
    Wait(pause);
    Slide(toX);
    Lift();
    EXPECT_EQ(tool.TakeCalls(), calls);
  }
  EXPECT_FALSE(Canvas().BoolSaveNecessary()) << "the tool made no change that could be undone";
}

TEST_F(StrokeJourney, AnEarlySecondFingerCancelsTheStrokeAndALateOneIsIgnored) {
  Slide(500);
  FingerDown({900, 1200}, 1);
  RunFrames(2);
  Lift(0);
  FingerMove({700, 1200}, 1);
  RunFrames(2);
  Lift(1);
  EXPECT_EQ(tool.TakeCalls(), "begin(400,#0) move(500) cancel ");

  // The cancelled stroke has used up number 0, so this one is #1. After half a second the second
  // finger comes too late to cancel, and the stroke ends when finger 0 lifts.
  Slide(500);
  Wait(0.5);
  FingerDown({900, 1200}, 1);
  RunFrames(2);
  Lift(0);
  RunFrames(2);
  Lift(1);
  EXPECT_EQ(tool.TakeCalls(), "begin(400,#1) move(500) end ");
}

TEST_F(StrokeJourney, ATouchFromTheBottomBarNeverPaintsEvenInTheFrameAfterAStroke) {
  Slide(500);
  Lift();
  tool.TakeCalls();
  Drag({5, 300}, kMiddle);
  EXPECT_EQ(tool.TakeCalls(), "");
}

TEST_F(StrokeJourney, AStrokeThatAPopupInterruptsIsEndedAndTheNextBeginsAnew) {
  Slide(500);
  // Opening the popup with the finger down must itself end the stroke: the lift adds no second
  // end. The touch made under the popup does not even use up a number, as the next one is #1.
  PopupLayer::Get().ShowNotificationBasedOnTerm("Popup_message_save_failed");
  Lift();
  Slide(600);
  Lift();
  EXPECT_EQ(tool.TakeCalls(), "begin(400,#0) move(500) end ");

  PopupLayer::Get().CloseAllPopups();
  Wait(1);
  Tap(glm::vec2(700, 1200));
  EXPECT_EQ(tool.TakeCalls(), "begin(700,#1) end ");
}

}  // namespace
}  // namespace coloring
