/*
 * Checks which nodes lie under a point and which of them hear about a finger. Targets are boxes
 * with a TouchArea, found by RaycastAll from front to back. The Record helpers write what the
 * handlers hear into one shared list, so a single comparison shows the order across nodes as well
 * as anything missing or superfluous.
 */
#include "engine/widgets/pointer_system.h"

#include "engine/gfx/image.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/raycaster.h"
#include "engine/widgets/touch_area.h"
#include "engine/widgets/widget_test.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Rect kBox{{100, 100}, {300, 300}};
constexpr glm::vec2 kInside{200, 200}, kOutside{600, 200};

class PointerSystemTest : public WidgetTest {
 protected:
  // The TouchArea is what makes the node a target; a plain box from AddBox is not hit.
  static Node& AddTarget(std::string name, Node& parent = Scene::Root(), const Rect& rect = kBox) {
    Node& node = AddBox(rect, parent, std::move(name));
    node.Add<TouchArea>();
    return node;
  }

  static std::vector<std::string> NamesAt(glm::vec2 point) {
    std::vector<std::string> names;
    for (const Node* node : PointerSystem::RaycastAll(point)) names.push_back(node->Name());
    return names;
  }

  void Record(Event<const PointerEvent&>& event, std::string entry) {
    event.Subscribe(&listener, [this, entry = std::move(entry)] { heard.push_back(entry); });
  }
  PointerEvents& RecordPresses(Node& node) {
    auto& events = node.Add<PointerEvents>();
    Record(events.OnDown, node.Name() + " down");
    Record(events.OnUp, node.Name() + " up");
    Record(events.OnClick, node.Name() + " click");
    return events;
  }
  // Drag entries carry no node name, so this suits one dragged node per test.
  void RecordDrags(Node& node) {
    auto& events = node.Add<PointerEvents>();
    Record(events.OnDragBegin, "begin");
    Record(events.OnDragMove, "drag");
    Record(events.OnDragEnd, "end");
  }

  std::vector<std::string> heard;
};

TEST_F(PointerSystemTest, HitsComeFrontFirstByPriorityThenSortingThenTreeOrder) {
  // A raycaster's priority outranks everything below it: its target comes before the one with
  // sorting order 5.
  struct Overlay : Raycaster {
    int SortOrderPriority() const override { return 1; }
  };
  Node& overlay = AddBox(kBox);
  overlay.Add<Overlay>();
  AddTarget("priority", overlay);
  AddTarget("sorted").SetSortingOrder(5);
  // These two and the image share a sorting order, so the tree decides: a child is in front of its
  // parent, and the later sibling in front of both.
  AddTarget("child", AddTarget("parent"));
  AddBox(kBox, Scene::Root(), "image").Add<Image>(Image::Config{.raycastTarget = true});

  EXPECT_THAT(NamesAt(kInside), ElementsAre("priority", "sorted", "image", "child", "parent"));
  EXPECT_THAT(NamesAt(kOutside), IsEmpty());
}

TEST_F(PointerSystemTest, TouchesPassThroughWhatIsHiddenClippedOrIgnored) {
  // An image is not a target unless its config says so.
  AddBox(kBox).Add<Image>();
  AddTarget("inactive").SetActive(false);
  AddTarget("disabled").Get<TouchArea>()->SetEnabled(false);
  AddTarget("flattened").SetScale({0, 0});
  // AddTarget returns the child, so Parent leads back to the box around it, and the setting there
  // has to affect the target inside.
  AddTarget("ignored", AddBox(kBox)).Parent()->SetIgnoresTouches(true);
  // The clipping box ends at 150, so the target is cut away at (200, 200) but can still be hit at
  // (110, 110).
  AddTarget("clipped", AddBox({{100, 100}, {150, 150}})).Parent()->SetClipsChildren(true);
  // The centre lies inside at any angle. The corner at (110, 110) is about 127 from the centre,
  // while the turned square reaches only 100 in that direction, so the touch passes through to the
  // clipped target.
  AddTarget("turned").SetRotation(45);

  EXPECT_THAT(NamesAt(kInside), ElementsAre("turned"));
  EXPECT_THAT(NamesAt({110, 110}), ElementsAre("clipped"));
}

TEST_F(PointerSystemTest, ATapBubblesToTheNearestHandlerOnly) {
  Node& outer = AddBox(kBox, Scene::Root(), "outer");
  Node& inner = AddBox(kBox, outer, "inner");
  // The leaf is hit but has no handlers, so the press climbs to inner and stops there, and outer
  // hears nothing.
  AddTarget("leaf", inner);
  RecordPresses(outer);
  RecordPresses(inner);

  Tap(kInside);
  EXPECT_THAT(heard, ElementsAre("inner down", "inner up", "inner click"));
}

TEST_F(PointerSystemTest, AFingerThatLeavesOrIsInterruptedIsReleasedWithoutAClick) {
  Node& box = AddTarget("box");
  RecordPresses(box);
  const std::function<void()> interruptions[] = {
      [this] { FingerMove(kOutside); },
      [this] { Pause(), Resume(); },
      [&box] { box.SetActive(false); },
  };
  for (const auto& interrupt : interruptions) {
    FingerDown(kInside);
    RunFrames();
    interrupt();
    FingerUp();
    RunFrames(3);
    // The exchange empties the list, so each round is compared on its own.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("box down", "box up"));
  }
}

TEST_F(PointerSystemTest, ADragStartsAtTheThresholdAndCostsTheClickButNotTheRelease) {
  PointerSystem::SetDragThreshold(30);
  Node& list = AddBox(kBox);
  RecordDrags(list);
  RecordPresses(AddTarget("item", list));

  // A move of 29 stays below the threshold of 30 and is still a click.
  Drag(kInside, kInside + glm::vec2(29, 0), 1);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("item down", "item up", "item click"));
  // The finger moves in three steps of 15. The second one reaches 30 and brings both begin and the
  // first drag, and the third brings the other drag. The item is still released, before the drag
  // ends, but not clicked.
  Drag(kInside, kInside + glm::vec2(45, 0), 3);
  EXPECT_THAT(heard, ElementsAre("item down", "begin", "drag", "drag", "item up", "end"));
}

TEST_F(PointerSystemTest, EachFingerHasItsOwnTarget) {
  RecordPresses(AddTarget("left"));
  RecordPresses(AddTarget("right", Scene::Root(), {{500, 100}, {700, 300}}));

  FingerDown(kInside, 0);
  FingerDown(kOutside, 1);
  RunFrames();
  FingerUp(1);
  RunFrames();
  // Finger 0 is still down at the end, so the left target has no release yet.
  EXPECT_THAT(heard, ElementsAre("left down", "right down", "right up", "right click"));
}

TEST_F(PointerSystemTest, AHandlerMayDestroyItsOwnNode) {
  Node& box = AddTarget("box");
  RecordDrags(box);
  // Subscribed after the recorder, so the press is noted first. No release, click or drag may
  // follow for a node that is gone.
  RecordPresses(box).OnDown.Subscribe(&listener, [&box] { box.Destroy(); });

  Drag(kInside, kOutside);
  EXPECT_THAT(heard, ElementsAre("box down"));
}

}  // namespace
}  // namespace coloring
