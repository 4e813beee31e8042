// The hand that teaches the first gestures, and the buttons that pulse until they are used.
#include "engine/scene/scene.h"
#include "harness/steps/strokes.h"
#include "journeys/canvas_journey.h"
#include "platform/preferences.h"
#include "ui/tutorial/hand_manager.h"
#include "ui/tutorial/tutorial_bumb.h"

namespace coloring {
namespace {

class Teaching : public CanvasJourney {
 protected:
  // The hand's size in percent, which tells the steps apart; 0 while there is none.
  int HandAfter(float seconds) {
    Wait(seconds);
    const Node* hand = Scene::Find("TutorialHand");
    // Rounded, so that a scale a hair under 0.7 still reads as 70 and not as 69.
    return hand ? static_cast<int>(std::lround(100 * hand->Scale().y)) : 0;
  }

  void PinchThePage() { Pinch(DrawingRect().Center(), 200, 300); }
};

TEST_F(Teaching, EachGestureLeadsToTheNextAndTheHandNeverTakesTheTouch) {
  LaunchAndOpen();
  ASSERT_EQ(HandAfter(1.2f), 100);
  // The tap lands where the hand is and has to go through to what lies beneath; the fill after it
  // then ends the step.
  Tap(Scene::Find("TutorialHand")->Position());
  TapPage(*this, regions[1]);
  EXPECT_EQ(HandAfter(0.2f), 0);

  ASSERT_EQ(HandAfter(1), 70);
  // This one tap leads from the step at 70 to the one at 150, which it could not do if the hand
  // swallowed it.
  Tap(Scene::Find("TutorialHand")->Position());
  ASSERT_EQ(HandAfter(1.2f), 150);
  PinchThePage();
  EXPECT_EQ(HandAfter(2), 0);

  // Finishing the last gesture does not yet write the key; opening a drawing afterwards does.
  EXPECT_FALSE(Preferences::Get().HasKey("AllTutorials_ended"));
  GoHomeAndSave(*this);
  OpenNewestDrawing(*this);
  EXPECT_TRUE(Preferences::Get().HasKey("AllTutorials_ended"));
  EXPECT_EQ(HandAfter(2), 0);
}

TEST_F(Teaching, AnUnfinishedStepComesBackAndOneDoneEarlyIsSkipped) {
  LaunchAndOpen();
  EXPECT_EQ(HandAfter(15.5f), 0);

  // Opening and closing the menu is enough activity to bring back the hand that had given up after
  // 15 seconds.
  TapAndLetSlide(*this, "ToolMenu");
  TapAndLetSlide(*this, "ToolMenu");
  EXPECT_EQ(HandAfter(1.2f), 100);

  // A shade is chosen before the first fill, so the step at 70 is already done and the hand goes
  // from 100 straight to 150.
  Tap("Shade3");
  TapPage(*this, regions[1]);
  EXPECT_EQ(HandAfter(1.2f), 150);
  Tap("Rainbow");
  // No time passes here: the hand has to be gone at once, though its step does not count as
  // finished.
  EXPECT_EQ(HandAfter(0), 0);
  EXPECT_FALSE(Preferences::Get().HasKey("PinchToZoom_ended"));
}

TEST_F(Teaching, NotOnABlankPageNorInTheCreatorNorFromTheThirdSession) {
  Launch();
  OpenBlankPage(*this);
  EXPECT_EQ(HandAfter(2), 0);
  GoHomeAndSave(*this);
  OpenCreator(*this);
  const glm::vec2 centre = DrawingRect().Center();
  DrawStroke(*this, Trace(5, centre + glm::vec2(0, 120), centre + glm::vec2(60, 260)));
  // Makes sure that the stroke was really drawn, so the missing hand is not due to an untouched
  // page.
  ASSERT_GT(UndoSteps(), 0);
  EXPECT_EQ(HandAfter(2), 0);

  // Launch began the first session, so the restarts give the second, where the hand still comes,
  // and the third, where it does not.
  for (const int size : {100, 0}) {
    Restart();
    OpenPage(*this, "lotus");
    EXPECT_EQ(HandAfter(2), size);
  }
}

TEST_F(Teaching, ADragRepeatsUntilTheHandIsHidden) {
  Launch();
  OpenBlankPage(*this);
  HandManager& manager = *Scene::FindComponent<HandManager>();
  // The end's height of 0 is ignored: the drag keeps the start's, so the hand arrives at (500,
  // 900).
  manager.SetDragHorizontalLoop({.startPosition = {100, 900}, .endPosition = {500, 0}}, false);
  const Node& hand = *Scene::Find("TutorialHand");
  Wait(3.1f + 2.3f);
  EXPECT_LT(glm::distance(hand.Position(), glm::vec2(500, 900)), 1);

  manager.Hide();
  Wait(0.6f);
  // Once hidden, the hand must stay where it was and not begin another round.
  EXPECT_LT(glm::distance(hand.Position(), glm::vec2(500, 900)), 1);
}

TEST_F(Teaching, OnlyTheMostImportantButtonPulses) {
  Launch();
  Node& parent = *Scene::Find("IndexPages")->Parent();
  // The number is the importance, and the larger one wins.
  auto& minor = parent.AddChild("Minor").Add<tutorialBumb>(1);
  auto& major = parent.AddChild("Major").Add<tutorialBumb>(2);
  // Looks at a single moment, so the waits must end while a pulsing button's scale is away from 1.
  const auto isPulsing = [](const tutorialBumb& button) { return std::abs(button.GetNode().Scale().x - 1) > 0.001f; };

  Wait(4.1f);
  EXPECT_FALSE(isPulsing(minor));
  EXPECT_TRUE(isPulsing(major));

  major.endTutorial();
  Wait(2);
  EXPECT_TRUE(isPulsing(minor));
  EXPECT_FALSE(isPulsing(major));
  // The key begins with the node's name, which keeps the buttons' records apart.
  EXPECT_TRUE(Preferences::Get().HasKey("MajorBumpTutorialEnded"));
}

}  // namespace
}  // namespace coloring
