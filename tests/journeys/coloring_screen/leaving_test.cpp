// Home, OK, the finish and the back key, under each of the remote variants.
#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/zoom_controller.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/page_catalogue.h"
#include "journeys/canvas_journey.h"
#include "ui/shell/bottom_bar_controller.h"
#include "ui/shell/ok_buttons.h"
#include "ui/shell/ui2020_main_controller.h"

namespace coloring {
namespace {

using testing::ElementsAre;

// A way out is judged by the screen it leads to, the number of drawings in the gallery once home,
// and the actions logged on the way.
class Leaving : public CanvasJourney {
 protected:
  void StartColoring(std::string_view remoteValues = "{}") {
    SetRemoteValues(remoteValues);
    LaunchAndOpen();
    Fill(1, kCherry);
    // Drops the events of the start and the fill, so that Actions lists just what the leaving
    // logs.
    AppEvents().events.clear();
  }

  static bool IsOnCanvas() { return Navigator::Get().ActiveScreen() == ScreenType::canvas; }
  static bool IsFinished() { return UI2020MainController::ActiveGuiMode() == GUIMode::ShareOnFinish; }

  std::size_t DrawingsOnceHome() {
    WaitForIndex(*this);
    return PageCatalogue::Get().GetSortedColoringPagesOfCategory(ColoringPageCategoryType::Saved).size();
  }

  std::vector<std::string> Actions(std::string_view category) {
    std::vector<std::string> actions;
    for (const RecordedEvent& event : AppEvents().Named("UI2020_Action")) {
      // The category is the name of a parameter and the action its value; events without that
      // parameter are skipped.
      if (const auto action = event.Parameter(category)) actions.push_back(std::get<std::string>(*action));
    }
    return actions;
  }
};

TEST_F(Leaving, AnUntouchedPageOffersOnlyHomeWhichDoesNotAsk) {
  LaunchAndOpen();
  EXPECT_FALSE(IsShown("Ok"));
  EXPECT_FALSE(IsShown("Undo"));
  Tap("Home");
  EXPECT_EQ(DrawingsOnceHome(), 0);
  EXPECT_THAT(Actions("Coloring"), ElementsAre("Home Button Pressed", "Home ButtonNo Save Needed"));
  Wait(2);
  EXPECT_FALSE(IsShown("BottomBar"));
}

// Deep inside a line, where a tap cannot slip off it into a region.
glm::ivec2 AmidALine() {
  PixelMask core = Coloring::Instance()->BoolReadingColor();
  // Each pass peels the rim off the mask, so what is left lies well away from a line's edge. If
  // the lines are too thin for that, no run is left and the zero returned trips the caller's
  // assertion. Otherwise the middle of the middle run is taken: for a run from 100 to 110 that is
  // x = 105.
  for (int step = 0; step < 5; ++step) core = core.Interior();
  const std::vector<PixelRun> runs = core.Runs();
  if (runs.empty()) return {};
  const PixelRun& run = runs[runs.size() / 2];
  return {(run.begin + run.end) / 2, run.y};
}

class QuietLeaving : public Leaving, public testing::WithParamInterface<const char*> {};

TEST_P(QuietLeaving, ATapThatFillsNothingLeavesNothingToSave) {
  SetRemoteValues(GetParam());
  LaunchAndOpen();
  const glm::ivec2 line = AmidALine();
  ASSERT_NE(line, glm::ivec2(0));
  TapPage(*this, line);
  LetPaintDry(*this);
  EXPECT_EQ(UndoSteps(), 0);
  EXPECT_FALSE(Canvas().BoolSaveNecessary());

  Tap("Home");
  Wait(1);
  EXPECT_FALSE(IsShown("Question"));
  EXPECT_EQ(DrawingsOnceHome(), 0);
}

// Both settings must give the same result, as there is nothing to save or to ask about.
INSTANTIATE_TEST_SUITE_P(With, QuietLeaving, testing::Values("{}", R"({"showAskForSavePopup": false})"),
                         [](const auto& test) { return test.index == 0 ? "TheQuestion" : "NoQuestion"; });

TEST_F(Leaving, YesSavesAndTheNextPageStartsWithoutOkAndUndo) {
  StartColoring();
  EXPECT_TRUE(IsShown("Ok"));
  TapAndLetSlide(*this, "Home");
  Tap("Yes");
  EXPECT_EQ(DrawingsOnceHome(), 1);
  EXPECT_THAT(Actions("Coloring"),
              ElementsAre("Home Button Pressed", "Open AskSave Popup after Home Button", "Home Button Popup: Save"));

  // Within the two seconds after which the bars would have been hidden.
  OpenBlankPage(*this);
  // Runs past the moment at which the bars would have been hidden for the page just left; that
  // pending step must not hit the new page.
  Wait(2);
  EXPECT_TRUE(IsShown("Home"));
  EXPECT_FALSE(IsShown("Ok"));
  EXPECT_FALSE(IsShown("Undo"));
}

TEST_F(Leaving, OkStaysWhileTheDrawingDiffersFromWhatIsSavedThoughNothingIsLeftToUndo) {
  StartColoring();
  Pause();  // Saved with the fill, which can still be undone.
  Resume();
  // The undo takes the fill off the page, but the file written at the pause still holds it. So
  // there is a change to save with no step left to undo.
  Undo(*this);
  EXPECT_FALSE(IsShown("Undo"));
  EXPECT_TRUE(IsShown("Ok")) << "what is saved still holds the fill";
  TapAndLetSlide(*this, "Ok");
  EXPECT_TRUE(IsFinished());
  Tap("Home");
  EXPECT_EQ(DrawingsOnceHome(), 1);

  OpenNewestDrawing(*this);
  EXPECT_FALSE(IsShown("Ok") || IsShown("Undo")) << "a drawing as it lies on disk has nothing to finish";
}

TEST_F(Leaving, TheQuestionCanBeDismissedAndNoDiscards) {
  StartColoring();
  TapAndLetSlide(*this, "Home");
  TapAndLetSlide(*this, "Close");
  EXPECT_FALSE(IsShown("Question"));

  // The back key opens the question, closes it and opens it again, without leaving the canvas.
  for (const bool isAsking : {true, false, true}) {
    Back();
    Wait(0.4);
    EXPECT_EQ(IsShown("Question"), isAsking);
    EXPECT_TRUE(IsOnCanvas());
  }
  Tap("No");
  EXPECT_EQ(DrawingsOnceHome(), 0);
  // The entry names the way by which the question was last raised, here the key and not Home.
  EXPECT_EQ(Actions("Coloring").back(), "Native Back Button Popup: Dont Save");
}

TEST_F(Leaving, WithoutTheQuestionHomeSaves) {
  StartColoring(R"({"showAskForSavePopup": false})");
  Tap("Home");
  EXPECT_EQ(DrawingsOnceHome(), 1);
  // The save is logged in the same words as an answer to the question, though none was asked.
  EXPECT_THAT(Actions("Coloring"), ElementsAre("Home Button Pressed", "Home Button Popup: Save"));
}

TEST_F(Leaving, TheFinishScreenFramesTheDrawingAndKeepsItFromChange) {
  StartColoring();
  const Rect whileColoring = DrawingRect();
  // Back once by the button and once by the key: both must take away the frame and restore the
  // view, and the log below tells them apart.
  for (const bool byKey : {false, true}) {
    Tap("Ok");
    Wait(1.5);
    EXPECT_TRUE(ZoomController::Instance()->ZoomIsSmall());
    EXPECT_TRUE(CanvasBackground::Instance()->isPictureFrameShown());
    for (const char* button : {"Ok", "Undo", "ToolMenu"}) EXPECT_FALSE(IsShown(button)) << button;
    // The finish screen must keep this tap from painting, so the one step is still the first fill.
    Fill(2, kMoss);
    EXPECT_EQ(UndoSteps(), 1);

    byKey ? Back() : Tap("BackToColoring");
    Wait(1.5);
    EXPECT_THAT(DrawingRect(), IsNear(whileColoring));
    EXPECT_FALSE(CanvasBackground::Instance()->isPictureFrameShown());
  }
  Fill(2, kMoss);
  EXPECT_EQ(UndoSteps(), 2);

  Tap("Ok");
  Tap("Home");
  EXPECT_EQ(DrawingsOnceHome(), 1);
  const std::string opened = "Open Share/Finish Screen";
  EXPECT_THAT(Actions("ShareOnFinish"),
              ElementsAre(opened, "Back button", opened, "Native Back button", opened, "Home Button"));

  OpenNewestDrawing(*this);
  EXPECT_FALSE(IsFinished());
  EXPECT_FALSE(CanvasBackground::Instance()->isPictureFrameShown());
  EXPECT_THAT(ColorOf(2), IsNear(kMoss));
}

TEST_F(Leaving, WithoutTheFinishScreenOkSavesAndGoesHome) {
  StartColoring(R"({"UseFinishScreen": false})");
  Tap("Ok");
  EXPECT_EQ(DrawingsOnceHome(), 1);
  EXPECT_THAT(Actions("Coloring"), ElementsAre("OK button while coloring: goto index"));
}

TEST_F(Leaving, TheFinishCanBeAPopupWhoseButtonsAnswerOnce) {
  StartColoring(R"({"UsePopupForFinish": true})");
  TapAndLetSlide(*this, "Ok");
  EXPECT_FALSE(IsFinished());
  TapAndLetSlide(*this, "Close");
  EXPECT_FALSE(IsShown("FinishPopup"));

  TapAndLetSlide(*this, "Ok");
  const Handle<Node> home = ShownNode("FinishHome");
  Tap("FinishHome");
  // Taps the same button again right after the first tap; one drawing and one \"Home Button\"
  // entry show that it answered once.
  Tap(home->WorldBounds().Center());
  EXPECT_EQ(DrawingsOnceHome(), 1);
  EXPECT_THAT(Actions("FinishPopup"),
              ElementsAre("Show Finish popup", "X-close Button ", "Show Finish popup", "Home Button "));
}

TEST_F(Leaving, TheOkButtonsOfOtherLayoutsWaitForADrawingAndKeepTheirOwnRules) {
  SetRemoteValues(R"({"UseFinishScreen": false})");
  LaunchAndOpen();
  // The buttons are built by hand in a layout of their own and their handlers called directly, so
  // the canvas's own OK plays no part.
  Node& layout = Scene::Root().AddChild("Layout");
  Node& finishButtons = layout.AddChild("FinishButtons");
  auto& alone = layout.Add<OKButtonView>(layout.AddChild("Lit"));
  auto& group = layout.Add<HomeOKView>(HomeOKView::Config{layout.AddChild("Lit"), layout.AddChild("Buttons"),
                                                          finishButtons, UI2020MainController::Instance()});
  RunFrames();
  alone.handleClick();
  group.OKButtonClicked();
  EXPECT_TRUE(IsOnCanvas() && !IsFinished());

  Fill(1, kCherry);
  // This button opens the finish although the remote value turns that off for the canvas's own OK.
  // With the finish open, the other one saves and goes home.
  alone.handleClick();
  EXPECT_TRUE(IsFinished() && finishButtons.IsActiveSelf());
  group.OKButtonClicked();
  EXPECT_EQ(DrawingsOnceHome(), 1);
  EXPECT_EQ(Actions("ShareOnFinish").back(), "OK button on ShareFinish goto index");
}

TEST_F(Leaving, TheBottomBarsOkFinishesOnlyWhatWasDrawnOn) {
  LaunchAndOpen();
  // On an untouched page this OK leads to the index and saves nothing; after a fill it opens the
  // finish screen instead.
  BottomBarController::Instance()->HandleClickHomeOkButton();
  EXPECT_EQ(DrawingsOnceHome(), 0);

  OpenPage(*this, "lotus");
  Fill(1, kCherry);
  BottomBarController::Instance()->HandleClickHomeOkButton();
  EXPECT_TRUE(IsFinished());
}

}  // namespace
}  // namespace coloring
