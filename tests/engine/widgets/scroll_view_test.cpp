/*
 * Scrolls a column of buttons with fingers and the wheel and checks where the content ends up. The
 * helpers turn positions into one number, the distance scrolled from the top, and tell a held
 * finger from a flung one. Since the items are buttons, the tests also show when a touch belongs
 * to the list and when to the button beneath it.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/widgets/button.h"
#include "engine/widgets/linear_layout.h"
#include "engine/widgets/pointer_system.h"
#include "engine/widgets/widget_test.h"

namespace coloring {
namespace {

constexpr Rect kView{{0, 0}, {400, 1000}};
// The content is 50 * 200 = 10000 high and the view shows 1000 of it.
constexpr float kRange = 9000;

// Fifty buttons of 200 in a column.
class ScrollViewTest : public WidgetTest {
 protected:
  ScrollViewTest() {
    content.Add<LinearLayout>(LinearLayout::Config{.axis = Axis::Vertical, .fitContent = true});
    for (int i = 0; i < 50; ++i) {
      Node& item = content.AddChild("Item", Placement::Centered({400, 200}));
      item.Add<Button>().OnClick.Subscribe(&listener, [this] { ++clicks; });
    }
    RunFrames();
  }

  // How far the content's top lies above the view's: 0 at the start, kRange at the end, and
  // negative while the start is pulled down.
  float Scrolled() const { return content.WorldBounds().max.y - kView.max.y; }

  // The finger stays down.
  void Pull(glm::vec2 from, glm::vec2 to) {
    FingerDown(from);
    FingerMove(to);
    // The finger rests before the test goes on, so lifting it afterwards does not start a fling.
    Wait(0.5);
  }

  // A settled list must leave the scene's revision alone, so even an invisible remainder of
  // movement fails here.
  void ExpectRest() {
    const auto revision = Scene::Revision();
    RunFrames(5);
    EXPECT_EQ(Scene::Revision(), revision);
  }

  // The order of these members matters, as they are initialised from top to bottom: the content is
  // a child of the window, and the view needs both.
  Node& window = AddBox(kView);
  Node& content = window.AddChild("Content", Placement::Top(0));
  ScrollView& view = window.Add<ScrollView>(ScrollView::Config{.content = content});
  int clicks = 0;
};

TEST_F(ScrollViewTest, TheContentStaysUnderTheFingerAndTheButtonThereLetsGo) {
  Pull({200, 100}, {230, 400});
  EXPECT_NEAR(Scrolled(), 300, 0.1);
  EXPECT_EQ(content.Position().x, 200);
  // The finger went down 900 below the top, on item 900 / 200 = 4. Once the list takes over the
  // drag, that button must not stay pressed.
  EXPECT_FALSE(content.Child(4).Get<Button>()->IsPressed());

  FingerUp();
  Wait(1);
  EXPECT_NEAR(Scrolled(), 300, 0.1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndComesToRest) {
  Drag({200, 100}, {200, 400});
  Wait(4);
  EXPECT_GT(Scrolled(), 900);
  ExpectRest();
}

TEST_F(ScrollViewTest, ATouchThatStopsAFlingIsNotAClickButTheNextIs) {
  Drag({200, 100}, {200, 400});
  Tap({200, 500});
  EXPECT_EQ(clicks, 0);
  ExpectRest();
  Tap({200, 500});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheEndsGiveWayAndSpringBack) {
  Pull({200, 900}, {200, 300});
  // The finger moves 600 past the start, but the content gives way by less than 400.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-400)));
  FingerUp();
  Wait(1);
  EXPECT_NEAR(Scrolled(), 0, 0.1);
  ExpectRest();

  // Positions count from the bottom, so 0.1 leaves 900 to the end. The fast drag covers most of
  // it, and the fling runs into the end during one long frame, which must not throw the content
  // far beyond it.
  view.SetNormalizedPosition({0, 0.1f});
  Drag({200, 100}, {200, 900}, 4);
  RunSlowFrame(0.3);
  EXPECT_LT(Scrolled(), kRange + 400);
  Wait(1.5);
  EXPECT_NEAR(Scrolled(), kRange, 0.1);
  ExpectRest();
}

TEST_F(ScrollViewTest, DisablingItInADragHoldsItStill) {
  Pull({200, 100}, {200, 200});
  view.SetEnabled(false);
  FingerMove({200, 600});
  RunFrames();
  // The finger has never left the screen, but enabling the view again does not resume the old
  // drag, so only the first 100 count.
  view.SetEnabled(true);
  FingerMove({200, 900});
  FingerUp();
  Wait(1);
  EXPECT_NEAR(Scrolled(), 100, 0.1);
}

TEST_F(ScrollViewTest, PositionsCountContentThatWasJustAdded) {
  const Node& last = content.AddChild("Last", Placement::Centered({400, 1000}));
  // No frame has run since the item was added, yet the range must already be 11000 - 1000 = 10000,
  // of which 0.75 is 7500.
  view.SetNormalizedPosition({0, 0.25f});
  RunFrames();
  EXPECT_NEAR(Scrolled(), 7500, 0.1);
  EXPECT_THAT(view.NormalizedPosition(), IsNear(glm::vec2(0, 0.25f), 0.001f));

  // The last item ends with the content, so the margin of 50 finds no more room and the list stops
  // at 10000.
  view.ScrollIntoView(last, 50);
  EXPECT_NEAR(Scrolled(), 10000, 0.1);
  // Item 10 begins at 2000, and the margin of 50 puts the view at 1950. Item 12, from 2400 to
  // 2600, is then already in sight and moves nothing.
  view.ScrollIntoView(content.Child(10), 50);
  EXPECT_NEAR(Scrolled(), 1950, 0.1);
  view.ScrollIntoView(content.Child(12));
  EXPECT_NEAR(Scrolled(), 1950, 0.1);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheListUnderItUpToTheEnd) {
  EXPECT_FALSE(PointerSystem::Scroll({800, 500}, {0, -1}));
  EXPECT_TRUE(PointerSystem::Scroll({200, 500}, {0, -1}));
  Wait(1);
  const float notch = Scrolled();
  EXPECT_GT(notch, 50);

  // Three turns without a frame in between must add up instead of replacing one another.
  for (int i = 0; i < 3; ++i) PointerSystem::Scroll({200, 500}, {0, -1});
  Wait(1);
  EXPECT_NEAR(Scrolled(), 4 * notch, 0.5);
  PointerSystem::Scroll({200, 500}, {0, 20});
  Wait(1);
  EXPECT_NEAR(Scrolled(), 0, 0.1);
}

TEST_F(ScrollViewTest, ARowInAColumnTakesOnlySidewaysDrags) {
  Node& row = content.Child(0).AddChild("Row", Placement::Fill());
  Node& strip = row.AddChild("Strip", {anchor::kLeft, anchor::kLeft, anchor::kLeft, {}, {1400, 200}});
  auto& sideways = row.Add<ScrollView>(ScrollView::Config{.content = strip, .axis = Axis::Horizontal});

  // The strip can move 1400 - 400 = 1000, so 250 to the left is 0.25, and the 20 upwards are
  // ignored. The second pull is mainly vertical and goes to the column, which moves by 100 and
  // leaves the strip where it is.
  Pull({350, 900}, {100, 920});
  FingerUp();
  RunFrames();
  Pull({200, 850}, {220, 950});
  EXPECT_NEAR(sideways.NormalizedPosition().x, 0.25, 0.001);
  EXPECT_NEAR(Scrolled(), 100, 0.1);
}

}  // namespace
}  // namespace coloring
