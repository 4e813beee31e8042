// The tool menu, the settings bar and the eraser.
#include "engine/core/application.h"
#include "engine/gfx/image.h"
#include "harness/steps/strokes.h"
#include "journeys/canvas_journey.h"
#include "tools/brush/line_drawer.h"
#include "tools/fill/fill_drawer.h"
#include "ui/shell/bottom_bar_controller.h"
#include "ui/style_bar/extend_bar_view.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::Not;

class ToolBars : public CanvasJourney {
 protected:
  // Opens the menu, notes which tools it shows and closes it with a second tap. The names are
  // probed in a fixed order, so callers can compare the whole list whatever the menu's layout.
  std::vector<std::string> ToolsInMenu() {
    TapAndLetSlide(*this, "ToolMenu");
    std::vector<std::string> tools;
    for (const char* tool : {"ToolFill", "ToolLine", "ToolStamp", "ToolText"}) {
      if (IsShown(tool)) tools.emplace_back(tool);
    }
    Tap("ToolMenu");
    return tools;
  }

  // Samples the single pixel at the node's centre, so a gradient is judged by its middle only.
  Color32 ColorAt(std::string_view node) { return ScreenPixel(ShownNode(node).WorldBounds().Center()); }
  static bool IsErasing() { return IsShown("EraserOn"); }
};

TEST_F(ToolBars, EachToolBringsItsBarAndLeadsToTheOthers) {
  LaunchAndOpen();
  Fill(1, kCherry);
  Wait(0.4);
  // The fill brings the undo button and the wait lets it settle; this height is the baseline for
  // the two checks further down.
  const float undoAtRest = ShownNode("Undo").Position().y;
  EXPECT_TRUE(IsShown("GradientStyle"));

  ChooseTool(*this, "ToolLine");
  EXPECT_TRUE(IsShown("LineStyle") && IsShown("ColorBar") && !IsShown("GradientStyle") && !IsShown("BackToFill"));
  EXPECT_THAT(ToolsInMenu(), ElementsAre("ToolFill", "ToolStamp", "ToolText"));

  ChooseTool(*this, "ToolStamp");
  EXPECT_TRUE(IsShown("StampBar") && !IsShown("ColorBar") && !IsShown("LineStyle"));
  // The stamp bar shifts the button by a tenth of the bottom bar's height, for example by 20 when
  // the bar is 200 high.
  EXPECT_NEAR(ShownNode("Undo").Position().y - undoAtRest, ShownNode("BottomBar").WorldBounds().Size().y / 10, 0.1);

  ChooseTool(*this, "ToolText");
  EXPECT_TRUE(IsShown("FontBar") && !IsShown("StampBar"));
  // The event names the tool that was left, so the text tool has to be chosen straight from the
  // stamp tool.
  EXPECT_TRUE(AppEvents().Has("UI2020_Action", "Coloring", "Select Texttool: From stamp"));

  Tap("BackToFill");
  EXPECT_EQ(Canvas().ActiveDrawingMode(), DrawingModes::fill);
  EXPECT_FLOAT_EQ(ShownNode("Undo").Position().y, undoAtRest);
}

TEST_F(ToolBars, ABlankPageHasTheBrushWhateverTheSettingsAndNoWayToTheFillTool) {
  // Set before the launch, so the app starts with both values. The first takes the line tool from
  // the built-in page's menu but not from the blank page's; the second makes a blank page open
  // with the stamp tool.
  SetRemoteValues(R"({"OfferLineTool": false, "blankpage_activatestamptool": true})");
  LaunchAndOpen();
  ChooseTool(*this, "ToolText");
  EXPECT_THAT(ToolsInMenu(), ElementsAre("ToolFill", "ToolStamp"));
  // Nothing was painted, so there is no save to go through and a plain wait is enough.
  Tap("Home");
  Wait(2.5);

  OpenBlankPage(*this);
  EXPECT_EQ(Canvas().ActiveDrawingMode(), DrawingModes::stamp);
  ChooseTool(*this, "ToolText");
  // Calls for the text tool's bar directly, which must not bring the way back to the fill tool
  // onto a blank page either.
  BottomBarController::Instance()->ShowBarForTextTool("fontbar");
  EXPECT_FALSE(IsShown("BackToFill"));
  EXPECT_THAT(ToolsInMenu(), ElementsAre("ToolLine", "ToolStamp"));
}

TEST_F(ToolBars, EveryPageOffersTheToolsThatAreNotActive) {
  Launch();
  // Checks the tool that the page opened with, then leaves the text tool active, so a page opened
  // next shows that it sets its own tool and does not inherit the last one.
  const auto expectOffers = [this](DrawingModes active, const std::vector<std::string>& others, const char* page) {
    EXPECT_EQ(Canvas().ActiveDrawingMode(), active) << page;
    EXPECT_EQ(ToolsInMenu(), others) << page;
    ChooseTool(*this, "ToolText");
  };
  OpenBlankPage(*this);
  expectOffers(DrawingModes::line, {"ToolStamp", "ToolText"}, "a new blank page");
  // The helper left the text tool active, and the page needs a stroke so that there is a drawing
  // to save and reopen.
  ChooseTool(*this, "ToolLine");
  DrawStroke(*this, Trace(8, glm::vec2(Screen::Size()) / 3.f, glm::vec2(Screen::Size()) / 2.f));
  GoHomeAndSave(*this);
  OpenNewestDrawing(*this);
  expectOffers(DrawingModes::line, {"ToolStamp", "ToolText"}, "a blank page reopened");
  GoHomeAndSave(*this);
  OpenPage(*this, "lotus");
  expectOffers(DrawingModes::fill, {"ToolLine", "ToolStamp", "ToolText"}, "a built-in page");
}

TEST_F(ToolBars, TheMenuAndTheSettingsBarCloseWhenTheUserMovesOn) {
  LaunchAndOpen();
  for (const auto& [button, panel] : {std::pair{"ToolMenu", "ToolChoices"}, {"GradientStyle", "Gradients"}}) {
    // Each move has to close the panel alone, so the panel is opened afresh for every one. The
    // popup move ends with the back key, which clears the picker away before the next round.
    const std::pair<const char*, Action> moves[] = {
        {"the same button", [&, button = button] { Tap(button); }},
        {"a fill", [&] { TapPage(*this, regions[1]); }},
        {"a pinch", [&] { Pinch(DrawingRect().Center(), 300, 250); }},
        {"the eraser", [&] { Tap("Eraser"); }},
        {"a popup", [&] { Tap("Rainbow"), Back(); }},
    };
    for (const auto& [what, move] : moves) {
      TapAndLetSlide(*this, button);
      ASSERT_TRUE(IsShown(panel)) << what;
      move();
      Wait(0.4);
      EXPECT_FALSE(IsShown(panel)) << what;
    }
  }
}

TEST_F(ToolBars, ASelectorThatIsCalledBackWhileItLeavesNeverReportsClosed) {
  LaunchAndOpen();
  using enum extendBarCurrentStatus;
  Object listener;
  std::vector<extendBarCurrentStatus> reports;
  ExtendBarView::OnExtendBarShow.Subscribe(&listener,
                                           [&](extendBarCurrentStatus status) { reports.push_back(status); });

  TapAndLetSlide(*this, "GradientStyle");
  const glm::vec2 open = ShownNode("Gradients").Position();
  // A bare tap, without time to slide: the status is Closed at once while the panel is still
  // leaving, and the next tap catches it on its way.
  Tap("GradientStyle");
  EXPECT_EQ(ExtendBarView::Instance()->CurrentStatus(), Closed);
  TapAndLetSlide(*this, "GradientStyle");
  // The recalled panel has to arrive at the full open position and not stop where it was caught.
  EXPECT_THAT(ShownNode("Gradients").Position(), IsNear(open));
  TapAndLetSlide(*this, "GradientStyle");
  // Four taps give three reports. The interrupted closing is silent, and Closed comes only from
  // the last one, which was left to finish.
  EXPECT_THAT(reports, ElementsAre(GradientSelector, GradientSelector, Closed));
}

TEST_F(ToolBars, GradientsArePreviewedInTheCurrentColorAndReachTheFillTool) {
  LaunchAndOpen();
  Canvas().ChangeCurColor(kMoss);
  EXPECT_THAT(ColorAt("GradientStyle"), IsNear(kMoss));
  TapAndLetSlide(*this, "GradientStyle");
  EXPECT_THAT(ColorAt("Gradient0"), IsNear(kMoss));
  Canvas().ChangeCurColor(kNavy);
  // The panel stays open here, so its previews have to follow a colour change without being opened
  // again.
  RunFrames();
  EXPECT_THAT(ColorAt("Gradient0"), IsNear(kNavy));
  EXPECT_THAT(ColorAt("Gradient2"), IsNear(kNavy, 8));
  // The middle of this preset is far from the current colour, so its centre pixel can tell it from
  // the other two.
  const Color32 lightCenter = ColorAt("Gradient1");
  EXPECT_THAT(lightCenter, Not(IsNear(kNavy, 60)));

  TapAndLetSlide(*this, "Gradient1");
  EXPECT_FALSE(IsShown("Gradients"));
  EXPECT_THAT(ColorAt("GradientStyle"), IsNear(lightCenter, 8));
  TapPage(*this, regions[1]);
  // The fill has to show at the region's point what the preview showed at its centre.
  EXPECT_THAT(ColorOf(1), IsNear(lightCenter, 8));
}

TEST_F(ToolBars, APresetsTapPaintsTheSettingsButtonOnce) {
  LaunchAndOpen();
  // The texture is looked up once and its version read throughout, so the count relies on the
  // preview being repainted in place.
  const Texture& settingsPreview = *ShownNode("GradientStyle").FindDescendant("Preview")->Get<Image>()->GetTexture();
  // Returns how far the texture's version moves during the action. Comparing two such differences
  // avoids assuming how many steps one painting takes: if it were two, both sides would have to be
  // two.
  const auto changesBy = [&](const std::function<void()>& act) {
    const std::uint64_t before = settingsPreview.Version();
    act();
    return settingsPreview.Version() - before;
  };
  // The rounds use different presets and colours, so both the tap and the colour change have
  // something new to paint.
  for (const auto& [preset, color] : {std::pair{"Gradient3", kMoss}, {"Gradient0", kNavy}}) {
    TapAndLetSlide(*this, "GradientStyle");
    const std::uint64_t byTap = changesBy([&] { Tap(preset); });
    // A new colour paints it once, with the gradient that the tap chose.
    const std::uint64_t byPainting = changesBy([&] { Canvas().ChangeCurColor(color); });
    EXPECT_EQ(byTap, byPainting) << preset;
  }
}

TEST_F(ToolBars, TheRingsMarkTheBrushsStyleAndSize) {
  Launch();
  OpenBlankPage(*this);
  const LineDrawer& brush = *LineDrawer::Instance();
  // The ring counts as present when the node exists below the button, whether or not it is
  // visible.
  const auto isRinged = [](const std::string& button) { return ShownNode(button).FindDescendant("Chosen") != nullptr; };
  TapAndLetSlide(*this, "LineStyle");
  // The style's name comes from the brush itself, so the check holds for any default style; the
  // default size has to be the first.
  EXPECT_TRUE(isRinged("Brush_" + std::string(brush.Style().name)) && isRinged("BrushSize1"));
  const float defaultThickness = brush.LineThickness();

  Tap("Brush_stars");
  Tap("BrushSize3");
  EXPECT_EQ(brush.Style().name, "stars");
  // With a default thickness of 4, the third size would have to be above 12.
  EXPECT_GT(brush.LineThickness(), 3 * defaultThickness);
  EXPECT_TRUE(isRinged("Brush_stars") && isRinged("BrushSize3") && !isRinged("BrushSize1"));
  Tap("BrushSize1");
  EXPECT_EQ(brush.LineThickness(), defaultThickness);
}

TEST_F(ToolBars, TheEraserWhitensUntilTheUserDoesSomethingElse) {
  LaunchAndOpen();
  Fill(1, kCherry);
  Tap("Eraser");
  TapPage(*this, regions[1]);
  EXPECT_THAT(ColorOf(1), IsNear(kWhite));
  // The undo takes back the white and also ends erasing, so the next tap paints with the cherry
  // that was current before.
  Undo(*this);
  EXPECT_FALSE(IsErasing());
  TapPage(*this, regions[2]);
  EXPECT_THAT(ColorOf(2), IsNear(kCherry));

  // The first entry is the eraser's own button, whose second tap switches it off. Each round asks
  // both the button's mark and the fill tool, which could disagree.
  for (const char* button : {"Eraser", "ToolMenu", "GradientStyle", "Rainbow"}) {
    Tap("Eraser");
    ASSERT_TRUE(IsErasing());
    TapAndLetSlide(*this, button);
    EXPECT_FALSE(IsErasing() || FillDrawer::Instance()->EraserActivated()) << button;
  }
}

TEST_F(ToolBars, TheEraserGoesOffForBothTools) {
  LaunchAndOpen();
  ChooseTool(*this, "ToolLine");
  Tap("Eraser");
  ASSERT_TRUE(LineDrawer::Instance()->EraserActivated());
  // Changes the mode directly while the line tool is erasing. The tap on the eraser then happens
  // in fill mode, yet it has to reach the line tool's flag too.
  Canvas().ChangeDrawingModeToFill(true);
  Tap("Eraser");
  EXPECT_FALSE(LineDrawer::Instance()->EraserActivated());
}

TEST_F(ToolBars, TheRainbowStaysMarkedUntilAColorComesFromElsewhere) {
  LaunchAndOpen();
  const Node& rainbow = ShownNode("Rainbow");
  // Two picks in a row, so that the second one does not pass for a colour from elsewhere and
  // remove the mark.
  for (const Color picked : {kMoss, kNavy}) {
    BottomBarController::Instance()->HandleColorSelectedByColorPicker(picked);
    Wait(0.5);
    // The mark is a scale of 1.16, and the wait before it leaves time for the change of size.
    EXPECT_THAT(rainbow.Scale(), IsNear(glm::vec2(1.16f)));
  }
  Canvas().ChangeCurColor(kCherry);
  Wait(0.5);
  EXPECT_THAT(rainbow.Scale(), IsNear(glm::vec2(1)));
  // Unlike the brush rings, this node stays in the tree and is only hidden, so visibility is what
  // counts.
  EXPECT_FALSE(IsShown(*rainbow.FindDescendant("Chosen")));
}

}  // namespace
}  // namespace coloring
