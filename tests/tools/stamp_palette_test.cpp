/*
 * Checks the stamp palette from its tables to its layout: the order of the names, the grid that
 * places items in rows, and the controller that fills the grid with buttons. The first needs no
 * scene. The grid is tested alone with bare nodes, then together with a controller that reads
 * sheets from a temporary folder. Frames have to run before buttons appear.
 */
#include <fmt/format.h>

#include "engine/core/resources.h"
#include "engine/gfx/image.h"
#include "engine/scene/scene.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/settings/settings_theme.h"
#include "support/log_capture.h"
#include "support/matchers.h"
#include "support/platform_test.h"
#include "tools/stamp/stamp_controller.h"
#include "tools/stamp/stamp_selection_button.h"
#include "tools/stamp/stamp_sheets.h"
#include "tools/stamp/velkors_scroll_rect_grid_fitter.h"

namespace coloring {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(StampSheets, TheSequenceComesFirstAndANumberOutOfRangePicksTheNearestScenario) {
  const NamesByScenario sequences{{1, {"owl"}}, {2, {"fox", "divider", "fox"}}};
  const std::vector<StampPicture> stamps{{"cat"}, {"fox"}, {"owl"}};
  // Scenario -3 falls back to 1. The sequence leads, and the stamps it does not name follow in
  // their own order.
  EXPECT_THAT(PaletteOrder(stamps, NamesOfScenario(sequences, -3)), ElementsAre("owl", "cat", "fox"));
  // The number does not fit 32 bits; cut down to them it would be 0 and pick scenario 1. Repeats
  // and the divider stay in the order, though no stamp is called divider.
  EXPECT_THAT(PaletteOrder(stamps, NamesOfScenario(sequences, 1LL << 40)),
              ElementsAre("fox", "divider", "fox", "cat", "owl"));
}

// Builds a scrolling view 220 high with a grid in it. The border takes 4 and 6, which leaves 210
// for a single row; two rows lose another 10 to the gap between them.
class GridFitter : public PlatformTest {
 protected:
  // With two rows, each is 100 high.
  VelkorsScrollRectGridFitter& Make(int rows, float leastInches) {
    Node& view = Scene::Root().AddChild("View", Placement::Centered({300, 220}));
    content = view.AddChild("Content");
    view.Add<ScrollView>(ScrollView::Config{content, Axis::Horizontal});
    return view.Add<VelkorsScrollRectGridFitter>(
        VelkorsScrollRectGridFitter::Config{.NumberOfRows = rows,
                                            .OneRowLessWhenScreenDiagonalInchSmallerThan = leastInches,
                                            .ContentContainer = content,
                                            .BorderPadding = {.left = 7, .bottom = 4, .right = 9, .top = 6},
                                            .ItemPaddingLeftRight = 10,
                                            .ItemPaddingTopBottom = 10,
                                            .SegmentDividerName = "cut",
                                            .SegmentDividerWidth = 50});
  }

  // Starts out under the root; the tests find it below the content once the grid has taken it.
  static Node& NewItem() { return Scene::Root().AddChild("Item"); }

  // Refers to the content of the latest Make, which a test may call more than once.
  Handle<Node> content;
};

TEST_F(GridFitter, StretchesShortRowsAndStartsASegmentAtEachDivider) {
  VelkorsScrollRectGridFitter& fitter = Make(2, 0);
  for (int i = 0; i < 5; ++i) fitter.AddItem(NewItem(), {32, 32});
  // Any name but the configured one is refused and takes no room, as the positions below show.
  EXPECT_FALSE(fitter.AddSegmentDivider("owl"));
  EXPECT_TRUE(fitter.AddSegmentDivider("cut"));
  EXPECT_TRUE(fitter.AddSegmentDivider("cut"));
  fitter.AddItem(NewItem(), {64, 32});
  fitter.UpdateScrollRect();

  // Items of 32 x 32 become 100 x 100. One row holds three, at 7, 117 and 227; the other has two,
  // so its second moves from 117 to 227 to end flush. The last item comes after three columns of
  // 110 and two dividers of 50, at 7 + 330 + 100 = 437, and in the first row again.
  const glm::vec2 expected[] = {{7, 4}, {7, 114}, {117, 4}, {227, 114}, {227, 4}, {437, 4}};
  for (int i = 0; i < 6; ++i) EXPECT_THAT(content->Child(i).AnchoredPosition(), IsNear(expected[i])) << i;
  EXPECT_FLOAT_EQ(content->Size().x, 330 + 50 + 50 + 200 + 9);
}

TEST_F(GridFitter, ASmallScreenLosesARowButNeverTheLast) {
  // Three rows become two, each 100 high, while a single row stays and gets the full 210.
  for (const auto& [rows, height] : {std::pair{3, 100.f}, {1, 210.f}}) {
    Make(rows, 100).AddItem(NewItem(), {1, 1});
    EXPECT_FLOAT_EQ(content->Child(0).Size().y, height);
  }
}

// A palette of the sheets "a" (cat, fox) and "b" (owl), whose sequence is "owl", a divider, an unknown name, "owl".
class StampPalette : public PlatformTest {
 protected:
  StampController& Make() {
    // The file name without folder and extension is the stamp's name, so a/cat.png turns up as
    // "cat".
    for (const char* path : {"a/cat.png", "a/fox.png", "b/owl.png"}) {
      sheets.Write(fmt::format("Stampsheet/Theme/{}", path), "");
    }
    Resources::SetRoot(sheets.Path());
    ContentTables tables;
    tables.StampSheetScenarios = {{1, {"a", "b"}}};
    tables.IndividualStampSequenceScenarios = {{1, {"owl", "cut", "nope", "owl"}}};
    // Sheets and tables are in place before the controller is made.
    SettingsTheme::ReplaceTables(std::move(tables));

    Node& view = Scene::Root().AddChild("View", Placement::Centered({300, 220}));
    content = view.AddChild("Content");
    auto& scrollView = view.Add<ScrollView>(ScrollView::Config{content, Axis::Horizontal});
    auto& fitter = view.Add<VelkorsScrollRectGridFitter>(VelkorsScrollRectGridFitter::Config{
        .NumberOfRows = 2, .ContentContainer = content, .SegmentDividerName = "cut"});
    const auto button = [](Node& parent) -> StampSelectionButton& {
      Node& node = parent.AddChild("Button");
      // The image is added first because the button is built on it. The node's name is
      // provisional; the tests see the stamp's name.
      return node.Add<StampSelectionButton>(node.Add<Image>());
    };
    return Scene::Root()
        .AddChild("Controllers")
        .Add<StampController>(
            StampController::Config{.buttonTemplate = button, .scrollView = scrollView, .gridFitter = fitter});
  }

  // Lists the names in child order. Dividers do not show up, since they add no node.
  std::vector<std::string> Buttons() const {
    std::vector<std::string> names;
    for (const Node* child : content->Children()) names.push_back(child->Name());
    return names;
  }

  TempFolder sheets;
  Handle<Node> content;
};

TEST_F(StampPalette, GrowsByAButtonAFrameInTheSequencesOrderUntilHurried) {
  StampController& palette = Make();
  EXPECT_THAT(Buttons(), ElementsAre());
  // Two frames give both owls: the divider and the unknown name between them cost no frame of
  // their own.
  RunFrames(2);
  EXPECT_THAT(Buttons(), ElementsAre("owl", "owl"));
  // From here the rest, cat and fox, arrives in a single frame.
  palette.SetSlowLoad(false);
  RunFrames(1);
  EXPECT_THAT(Buttons(), ElementsAre("owl", "owl", "cat", "fox"));
  // The divider took the second owl back to the first row.
  EXPECT_EQ(content->Child(1).AnchoredPosition().y, content->Child(0).AnchoredPosition().y);
}

TEST_F(StampPalette, OnlyABetaBuildLogsHowItIsLaidOutAndWhatIsMissing) {
  for (const bool isBeta : {false, true}) {
    // A new run for each round, so that the second palette does not meet the first.
    Restart();
    device.appVersion = isBeta ? "1.55" : "1.54";
    // Listens before the palette is made, so that lines logged on the way are caught too.
    const LogCapture log;
    Make().SetSlowLoad(false);
    RunFrames(1);
    // Times takes the flag as a number: exactly one such line in a beta build, none otherwise.
    EXPECT_THAT(log.Errors(), Contains("MISSING STAMP IndividualStampSequenceScenarios 1: nope").Times(isBeta));
    EXPECT_THAT(log.Lines(), Contains("VelkorsGrid stamp Rows: 2").Times(isBeta));
  }
}

}  // namespace
}  // namespace coloring
