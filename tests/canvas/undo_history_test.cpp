/*
 * Drives the undo history with nodes whose single changeable property is a number. The fixture
 * pushes a record for each creation and recolouring, as painting would, and undoing means popping
 * the newest record and passing it to the static TakeBack. The tests cover plain undo, dropping
 * old records, and a temporary rewind that can be replayed.
 */
#include "canvas/undo/undo_history.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace coloring {
namespace {

using enum UndoAction;

class Shade : public Component, public Undoable {
 public:
  int value = 0;

  void Undo(const UndoStackObject& record) override { value = record.Previous<int>(); }
  Action Rewind(const UndoStackObject& record) override {
    // The capture's exchange runs as the lambda is made, so the old value is in place when Rewind
    // returns. The action holds a bare pointer to this component, which must still exist when it
    // is called.
    return [this, present = std::exchange(value, record.Previous<int>())] { value = present; };
  }
};

class UndoHistoryTest : public EngineTest {
 protected:
  Handle<Node> Create(UndoAction action, std::string_view tag = {}) {
    Node& node = Scene::Root().AddChild("Object");
    node.SetTag(std::string(tag));
    node.Add<Shade>();
    history.Push({node, action});
    return node;
  }
  // Stores the new value and records the one it replaces.
  void Recolour(Node& area, int value) { history.Push({area, ChangeGradient, std::exchange(ShadeOf(area), value)}); }
  static int& ShadeOf(const Node& area) { return area.Get<Shade>()->value; }
  void UndoOne() { UndoHistory::TakeBack(history.Pop()); }

  UndoHistory history;
};

TEST_F(UndoHistoryTest, TakesBackRemovalsChangesAndCreations) {
  const Handle<Node> stamp = Create(CreateStamp);
  history.Push({stamp, ChangeStamp, 7});
  history.Push({stamp, RemoveStamp});
  // A removed stamp is hidden, not destroyed, so that undo can show it again.
  stamp->SetActive(false);

  UndoOne();
  EXPECT_TRUE(stamp->IsActiveSelf());
  UndoOne();
  EXPECT_EQ(ShadeOf(*stamp), 7);
  UndoOne();
  EXPECT_FALSE(stamp);
  // The stamp is gone by now; a record of a destroyed node must be harmless.
  EXPECT_NO_THROW(UndoHistory::TakeBack({stamp, ChangeStamp, 7}));
}

TEST_F(UndoHistoryTest, DroppingDestroysOnlyPaintThatNoKeptRecordNeeds) {
  const Handle<Node> line = Create(CreateObject, paint_tag::kLine), stamp = Create(CreateStamp);
  const Handle<Node> oldArea = Create(CreateFloodfillObject, paint_tag::kFill);
  const Handle<Node> recoloured = Create(CreateFloodfillObject, paint_tag::kFill);
  Recolour(*recoloured, 1);
  Recolour(*recoloured, 2);

  // Six records exist; the four creations are dropped and the two recolourings stay. The line and
  // the old area go with their records, but the recoloured area is still needed. Undoing its older
  // recolouring then removes the area itself.
  history.DropOldest(4);

  EXPECT_FALSE(line);
  EXPECT_FALSE(oldArea);
  EXPECT_TRUE(stamp);
  ASSERT_EQ(history.Count(), 2);
  UndoOne();
  EXPECT_EQ(ShadeOf(*recoloured), 1);
  UndoOne();
  EXPECT_FALSE(recoloured);
}

TEST_F(UndoHistoryTest, RewindingShowsAnEarlierStateForAWhile) {
  const Handle<Node> area = Create(CreateFloodfillObject, paint_tag::kFill);
  Recolour(*area, 1);
  Recolour(*area, 2);
  Recolour(*area, 3);
  const Handle<Node> line = Create(CreateObject, paint_tag::kLine);

  // Keeps the first two records in effect: the line is hidden and the value goes from 3 over 2 to
  // 1. Replay must run the steps in reverse, 2 and then 3, or it would end at 2.
  const Action replay = history.RewindTo(2);
  EXPECT_EQ(ShadeOf(*area), 1);
  EXPECT_FALSE(line->IsActiveSelf());

  replay();
  EXPECT_EQ(ShadeOf(*area), 3);
  EXPECT_TRUE(line->IsActiveSelf());
}

}  // namespace
}  // namespace coloring
