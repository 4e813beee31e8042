/*
 * Stamps are handled the way a finger would, by tapping, dragging, twisting and pinching, and the
 * outcome is read from the page's pixels, the records, the count of undo steps and the reported
 * events. A stamp stays selected from its making until something lets go of it, and what is done
 * to it in between makes up one undo step. Many tests therefore tap the empty spot first and count
 * or compare afterwards. The last test covers the selection frame, for text boxes as well.
 */
#include "engine/widgets/scroll_view.h"
#include "journeys/stamps_and_texts/object_journey.h"
#include "tools/stamp/stamp_controller.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::Not;
using StampJourney = ObjectJourney;

TEST_F(StampJourney, ATappedStampLandsOnTheGridAndUndoTakesItAway) {
  const glm::vec2 place = AddStamp("fox").Position();
  EXPECT_THAT(place, IsNear(glm::vec2(348, 1472)));
  EXPECT_THAT(ScreenPixel(place), Not(IsNear(kWhite, 40)));
  EXPECT_TRUE(AppEvents().Has("StampAdded", "Name", "fox"));

  Undo(*this);
  EXPECT_THAT(ScreenPixel(place), IsNear(kWhite));
  // The undone stamp was the only change, so the drawing is back to having nothing to save.
  EXPECT_FALSE(Canvas().BoolSaveNecessary());

  // Undo leaves the grid where it was; only a new drawing starts it over.
  EXPECT_THAT(AddStamp("fox").Position(), IsNear(glm::vec2(540, 1472)));
  GoHomeAndSave(*this);
  OpenBlankPage(*this);
  EXPECT_THAT(AddStamp("fox").Position(), IsNear(place));
}

TEST_F(StampJourney, AStampIsDraggedOutInOneStepAndScrollingPlacesNone) {
  ChooseTool(*this, "ToolStamp");
  const glm::vec2 button = Reach("fox");
  Drag(button, {600, 1300}, 15);
  ASSERT_TRUE(Stamps().IsStampInEditMode());
  EXPECT_THAT(Stamps().StampInEditMode()->GetNode().Position(), IsNear(glm::vec2(600, 1300), 80));
  Tap(kEmptySpot);
  EXPECT_EQ(UndoSteps(), 1);

  const Node& content = ShownNode("StampList").Get<ScrollView>()->Content();
  const float before = content.Position().x;
  // A sideways drag over the palette scrolls it instead of pulling a stamp out.
  Drag({1000, button.y}, {400, button.y}, 5);
  Tap({700, button.y});  // Only stops the gliding list.
  EXPECT_LT(content.Position().x, before - 400);

  // Nor does a press that slides off its button within the palette.
  const glm::vec2 owl = Reach("owl");
  Drag(owl, owl + glm::vec2(0, 60), 6);
  // Still the one stamp dragged out at the start, and one event for it, after the scroll, the
  // stopping tap and the press that slid off.
  EXPECT_EQ(Records().stamps.size(), 1u);
  EXPECT_EQ(AppEvents().Named("StampAdded").size(), 1u);
}

TEST_F(StampJourney, AllEditsOfOneSelectionAreOneStepAndDeletingIsAnother) {
  Node& stamp = AddStamp("snail");
  const Bitmap asMade = PagePicture();
  const float width = stamp.Size().x;
  Drag(stamp.Position(), stamp.Position() + glm::vec2(200, -300), 8);
  Tap("Flip");
  // A turn of 93 degrees ends at exactly 90, so angles close to a right angle snap to it.
  Twist(stamp, 93, 1.3f);
  Tap(kEmptySpot);
  EXPECT_EQ(stamp.Rotation(), 90);
  EXPECT_GT(stamp.Size().x, 1.25f * width);
  EXPECT_EQ(Records().stamps.at(0).flipX, -1.f);
  const Bitmap edited = PagePicture();

  Tap(stamp.Position());
  Tap("DeleteObject");
  EXPECT_TRUE(Records().stamps.empty());
  // The first undo brings the deleted stamp back as edited. The second reverts the move, the flip
  // and the twist together, leaving only the step of its making.
  Undo(*this);
  EXPECT_EQ(Differences(PagePicture(), edited), 0);
  Undo(*this);
  EXPECT_EQ(Differences(PagePicture(), asMade), 0);
  EXPECT_EQ(UndoSteps(), 1);
}

// Its making is its edit: the size it takes belongs to that step, and is saved.
TEST_F(StampJourney, ANewStampTakesTheSizeOfTheLastOneLetGoOfWhenItIsNearlyAsLarge) {
  Node& fox = AddStamp("fox");
  Twist(fox, 0, 0.96f);
  Tap(kEmptySpot);
  const glm::vec2 lastSize = fox.Size();
  Node& pig = AddStamp("pig");
  // Both bounds matter: the pig must be near enough in size to be adjusted, and different enough
  // for the adjustment to be seen.
  ASSERT_LT(std::abs(pig.Size().x - lastSize.x), StampController::StampClampSizeMaxDifference);
  ASSERT_GT(pig.Size().x - lastSize.x, 1);
  // Counted while the pig is still selected, so that a step added by letting go of it would show.
  const int steps = UndoSteps();

  Tap(kEmptySpot);
  EXPECT_EQ(pig.Size(), lastSize);
  EXPECT_EQ(UndoSteps(), steps);
  Undo(*this);
  EXPECT_EQ(Records().stamps.size(), 1u);
  EXPECT_EQ(UndoSteps(), steps - 1);

  // Let go of by the save itself.
  AddStamp("pig");
  Reopen();
  EXPECT_EQ(Records().stamps.at(1).width, Records().stamps.at(0).width);
}

TEST_F(StampJourney, OnlyItsInkIsTouchedAndASelectionBringsItToTheFront) {
  Node& fox = AddStamp("fox");
  AddStamp("pig");
  Tap(kEmptySpot);
  // This corner lies within the stamp's bounds but on a transparent part of its picture.
  Tap(fox.WorldBounds().min + 4.f);
  EXPECT_FALSE(Stamps().IsStampInEditMode());

  Tap(fox.Position() - glm::vec2(40, 0));
  Tap(kEmptySpot);
  EXPECT_EQ(Records().stamps.back().spriteName, "fox");
  // Coming to the front is an undo step of its own, even though the stamp was neither moved nor
  // changed.
  Undo(*this);
  EXPECT_EQ(Records().stamps.back().spriteName, "pig");
}

TEST_F(StampJourney, TheTextToolSelectsItAtATouchAndOtherToolsByAHold) {
  const glm::vec2 place = AddStamp("fox").Position();
  ChooseTool(*this, "ToolText");
  Tap(place);
  EXPECT_TRUE(Stamps().IsStampInEditMode() && IsShown("StampBar"));

  ChooseTool(*this, "ToolLine");
  // With the line tool a tap belongs to the drawing and leaves the stamp alone; only holding for
  // half a second selects it.
  Tap(place);
  EXPECT_FALSE(Stamps().IsStampInEditMode());
  Hold(place, 0.5);
  EXPECT_TRUE(Stamps().IsStampInEditMode() && IsShown("StampBar"));
}

TEST_F(StampJourney, EachEditIsReportedAndLosingTheFocusLetsGoWithoutAPunch) {
  Node& stamp = AddStamp("fox");
  Tap("Flip");
  Twist(stamp, 30, 1.1f);
  GetEngine().SetFocus(false);
  RunFrames();
  EXPECT_FALSE(Stamps().IsStampInEditMode());
  // Looked at right after the loss of focus, when a running animation would still show in the
  // scale. The -1 is the flip, which has to survive.
  EXPECT_THAT(stamp.Child(0).Scale(), IsNear(glm::vec2(-1, 1)));
  GetEngine().SetFocus(true);
  Tap(stamp.Position());
  Tap("DeleteObject");

  std::vector<std::string> actions;
  for (const RecordedEvent& event : AppEvents().Named("StampAction")) {
    actions.push_back(std::get<std::string>(event.Parameter("Action").value()));
  }
  // Selecting the stamp again reports nothing here, and deleting it is not reported as a
  // deselection too.
  EXPECT_THAT(actions, ElementsAre("FlippedX", "RotatedResized", "DeactivatedByUser", "Deleted"));
}

TEST_F(StampJourney, ItsHandlesKeepTheirSizeAtAnyZoom) {
  Node& stamp = AddStamp("fox");
  const glm::vec2 handle = ShownNode("RotateResize").WorldBounds().Size();
  Tap(kEmptySpot);
  Pinch(stamp.Position(), 400, 640);
  Wait(1);
  Tap(stamp.Position());
  // Makes sure that the pinch really enlarged the stamp; otherwise an unchanged handle would prove
  // nothing.
  EXPECT_GT(stamp.WorldScale().x, 1.3f);
  EXPECT_THAT(ShownNode("RotateResize").WorldBounds().Size(), IsNear(handle, 0.5f));
}

// Stamps and text boxes share the frame.
using SelectionFrameJourney = ObjectJourney;

TEST_F(SelectionFrameJourney, GoesRoundTheObjectOnAnyScreenAndAtAnyZoom) {
  // The share is the frame's size over the object's: 1 for stamps, and 1.2 for text boxes, whose
  // frame leaves a margin. The handle's centre has to lie outside the object at any zoom.
  const auto expectFramed = [](const Node& object, float share, const std::string& what) {
    const Rect frame = ShownNode("Toolset").WorldBounds(), bounds = object.WorldBounds();
    EXPECT_THAT(frame.Size(), IsNear(bounds.Size() * share, 0.5f)) << what;
    EXPECT_FALSE(bounds.Contains(ShownNode("RotateResize").WorldBounds().Center())) << what;
  };
  for (const glm::ivec2 screen : {glm::ivec2(1080, 1920), {360, 640}}) {
    SetScreen(screen);
    Restart();
    OpenBlankPage(*this);
    for (const bool zoomed : {false, true}) {
      if (zoomed) {
        // The fingers move by shares of the screen's width, so both screens get the same pinch.
        Pinch(DrawingRect().Center(), 0.3f * screen.x, 0.6f * screen.x);
        Wait(1);
      }
      const std::string what = fmt::format("{}x{}{}", screen.x, screen.y, zoomed ? " zoomed" : "");
      expectFramed(AddStamp("fox"), 1, "stamp " + what);
      expectFramed(AddText("ComicNeue", "Hi").GetNode(), 1.2f, "text " + what);
    }
    Canvas().MarkChanged();
  }
}

}  // namespace
}  // namespace coloring
