/*
 * Checks the arithmetic of rows, columns and grids on a box 400 wide and 100 high. The tests add
 * items, resolve the layout and compare the edges of the children with positions worked out by
 * hand. The box starts at x = 0, so the expected numbers are also offsets within it.
 */
#include "engine/text/label.h"
#include "engine/widgets/grid_layout.h"
#include "engine/widgets/linear_layout.h"
#include "engine/widgets/widget_test.h"

namespace coloring {
namespace {

using testing::ElementsAre;

class LayoutTest : public WidgetTest {
 protected:
  Node& AddItem(glm::vec2 size = {}) { return box.AddChild("Item", Placement::Centered(size)); }

  // The left and right edge of every child.
  std::vector<glm::vec2> Spans() const {
    // Resolves the layout at once, so the edges reflect the current settings without running a
    // frame.
    Layout::Resolve();
    std::vector<glm::vec2> spans;
    for (const Node* child : box.Children()) spans.emplace_back(child->WorldBounds().min.x, child->WorldBounds().max.x);
    return spans;
  }

  static auto Span(float left, float right) { return IsNear(glm::vec2(left, right)); }

  // Hangs from its top left corner at (0, 1000), so it covers y from 900 to 1000 and grows
  // downwards when it is fitted to its content.
  Node& box = Scene::Root().AddChild("Box", {{}, {}, anchor::kTopLeft, {0, 1000}, {400, 100}});
};

TEST_F(LayoutTest, ARowAlignsOrSpreadsItsChildren) {
  auto& row = box.Add<LinearLayout>(LinearLayout::Config{.spacing = 20});
  AddItem({100, 40});
  AddItem({80, 40}).SetPivot(anchor::kTopRight);
  // The items and the gap take 100 + 20 + 80 = 200 of 400, so the centred row starts at 100. The
  // second item's own pivot must not shift it.
  EXPECT_THAT(Spans(), ElementsAre(Span(100, 200), Span(220, 300)));

  // A new config replaces the old one entirely, so the spacing of 20 is gone and the items touch.
  // The row ends at 400 - 10 = 390.
  row.SetConfig({.padding = Insets::All(10), .alignment = anchor::kBottomRight});
  EXPECT_THAT(Spans(), ElementsAre(Span(210, 310), Span(310, 390)));
  EXPECT_FLOAT_EQ(box.Child(1).WorldBounds().min.y, 910);

  row.SetConfig({.spreadEvenly = true});
  // The spare 400 - 180 = 220 is divided into 110 for each item, 55 on either side of it.
  EXPECT_THAT(Spans(), ElementsAre(Span(55, 155), Span(265, 345)));
}

TEST_F(LayoutTest, ElementsShareSpareRoomAndShrinkNoFurtherThanTheirMinimum) {
  box.Add<LinearLayout>(LinearLayout::Config{.alignment = anchor::kLeft});
  AddItem().Add<LayoutElement>(LayoutElement::Config{.flexible = 1});
  AddItem({100, 40});
  AddItem().Add<LayoutElement>(LayoutElement::Config{.preferredWidth = 100, .minSize = {60, 0}, .flexible = 3});
  // The preferred widths are 0, 100 and 100. The spare 200 is shared 1 to 3, so the first item
  // gets 50 and the last 100 + 150 = 250.
  EXPECT_THAT(Spans(), ElementsAre(Span(0, 50), Span(50, 150), Span(150, 400)));

  box.SetSize({180, 100});
  // The row is 20 short, and only the last item can give way, from 100 to 80. At a width of 50 it
  // stops at its minimum of 60 and the row overflows to 160.
  EXPECT_THAT(Spans(), ElementsAre(Span(0, 0), Span(0, 100), Span(100, 180)));
  box.SetSize({50, 100});
  EXPECT_THAT(Spans(), ElementsAre(Span(0, 0), Span(0, 100), Span(100, 160)));
}

TEST_F(LayoutTest, NestedGroupsFitTheirContentInOneFrameAndThenLeaveTheSceneAlone) {
  box.Add<LinearLayout>(LinearLayout::Config{
      .axis = Axis::Vertical, .padding = Insets::All(10), .spacing = 5, .stretchAcross = true, .fitContent = true});
  auto& label =
      AddItem().Add<Label>(Label::Config{.text = "A text that is too long for one line of the box", .wrap = true});
  Node& grid = AddItem();
  grid.Add<GridLayout>(GridLayout::Config{.lanes = 2, .cellAspect = 2, .spacing = {20, 10}, .fitContent = true});
  for (int i = 0; i < 3; ++i) grid.AddChild("Tile");
  grid.AddChild("Hidden").SetActive(false);
  grid.AddChild("Ignored").Add<LayoutElement>(LayoutElement::Config{.ignoreLayout = true});
  grid.AddChild("Tile");
  RunFrames();

  EXPECT_EQ(label.LineCount(), 2);
  const float gridTop = 1000 - 10 - label.RenderedSize().y - 5;
  // Child 5 is the fourth tile that counts, since the hidden and the ignored one take no cell. The
  // grid is 380 wide, so with a gap of 20 each cell is 180 by 90, and this one lies in the second
  // column and second row.
  EXPECT_THAT(grid.Child(5).WorldBounds(), IsNear(Rect{{210, gridTop - 190}, {390, gridTop - 100}}));
  EXPECT_NEAR(box.WorldBounds().min.y, gridTop - 200, 0.01);

  // Makes the layout run again on a scene that is already right. It must write nothing, or the
  // scene would change in every frame and never settle.
  Scene::Invalidate();
  const auto revision = Scene::Revision();
  RunFrames();
  EXPECT_EQ(Scene::Revision(), revision);
}

TEST_F(LayoutTest, AGridOfFixedCellsHasAsManyLanesAsFit) {
  auto& grid = box.Add<GridLayout>(GridLayout::Config{.cellSize = glm::vec2(150, 45), .spacing = {10, 10}});
  for (int i = 0; i < 3; ++i) AddItem();
  // Two cells and a gap take 310 of 400, and a third would need 470. The remaining 90 is split, so
  // the lanes start at 45 and the third cell begins a new row.
  EXPECT_THAT(Spans(), ElementsAre(Span(45, 195), Span(205, 355), Span(45, 195)));

  grid.SetConfig({.axis = Axis::Horizontal, .cellSize = glm::vec2(150, 45), .spacing = {10, 10}, .fitContent = true});
  // Now the lanes are rows: two cells of 45 and a gap of 10 fill the height of 100 exactly. The
  // cells run downwards first, so the third one starts a new column at 160.
  EXPECT_THAT(Spans(), ElementsAre(Span(0, 150), Span(0, 150), Span(160, 310)));
  EXPECT_THAT(box.Size(), IsNear(glm::vec2(310, 100)));
}

}  // namespace
}  // namespace coloring
