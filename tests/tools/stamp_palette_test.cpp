#include "engine/scene/scene.h"
#include "engine/widgets/scroll_view.h"
#include "support/matchers.h"
#include "support/platform_test.h"
#include "tools/stamp/stamp_sheets.h"
#include "tools/stamp/velkors_scroll_rect_grid_fitter.h"

namespace coloring {
namespace {

using testing::ElementsAre;

TEST(StampSheets, TheSequenceComesFirstAndANumberOutOfRangePicksTheNearestScenario) {
  const NamesByScenario sequences{{1, {"owl"}}, {2, {"fox", "divider", "fox"}}};
  const std::vector<StampPicture> stamps{{"cat"}, {"fox"}, {"owl"}};
  EXPECT_THAT(PaletteOrder(stamps, NamesOfScenario(sequences, -3)), ElementsAre("owl", "cat", "fox"));
  EXPECT_THAT(PaletteOrder(stamps, NamesOfScenario(sequences, 1LL << 40)),
              ElementsAre("fox", "divider", "fox", "cat", "owl"));
}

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

  static Node& NewItem() { return Scene::Root().AddChild("Item"); }

  Handle<Node> content;
};

TEST_F(GridFitter, StretchesShortRowsAndStartsASegmentAtEachDivider) {
  VelkorsScrollRectGridFitter& fitter = Make(2, 0);
  for (int i = 0; i < 5; ++i) fitter.AddItem(NewItem(), {32, 32});
  EXPECT_FALSE(fitter.AddSegmentDivider("owl"));
  EXPECT_TRUE(fitter.AddSegmentDivider("cut"));
  EXPECT_TRUE(fitter.AddSegmentDivider("cut"));
  fitter.AddItem(NewItem(), {64, 32});
  fitter.UpdateScrollRect();

  const glm::vec2 expected[] = {{7, 4}, {7, 114}, {117, 4}, {227, 114}, {227, 4}, {437, 4}};
  for (int i = 0; i < 6; ++i) EXPECT_THAT(content->Child(i).AnchoredPosition(), IsNear(expected[i])) << i;
  EXPECT_FLOAT_EQ(content->Size().x, 330 + 50 + 50 + 200 + 9);
}

TEST_F(GridFitter, ASmallScreenLosesARowButNeverTheLast) {
  for (const auto& [rows, height] : {std::pair{3, 100.f}, {1, 210.f}}) {
    Make(rows, 100).AddItem(NewItem(), {1, 1});
    EXPECT_FLOAT_EQ(content->Child(0).Size().y, height);
  }
}

}  // namespace
}  // namespace coloring
