// The coloring screen's own popups, one at a time.
#include "foundation/ports/navigator.h"
#include "foundation/ports/popup_layer.h"
#include "journeys/canvas_journey.h"
#include "ui/panels/popup_controller.h"

namespace coloring {
namespace {

using testing::Contains;

class Panels : public CanvasJourney {
 protected:
  // The No answer gets no action of its own, and the last callback counts in closed, which starts
  // at 0 because GoogleTest builds a new fixture for each test.
  void Ask(std::string_view title, const Action& onYes) {
    PopupController::Instance()->ShowQuestionYesNo(title, "Popup_description_clear", onYes, {}, [this] { ++closed; });
  }

  int closed = 0;
};

TEST_F(Panels, AQuestionIsDroppedWhileAnyPopupIsShownOrStillClosing) {
  LaunchAndOpen();
  const Action dropped = [] { ADD_FAILURE() << "The action of a dropped question ran"; };
  PopupLayer::Get().OpenPopup(PopupType::Notification);
  Ask("Popup_title_clear", dropped);
  Back();
  Wait(0.4);
  EXPECT_FALSE(IsShown("Question"));

  int answered = 0;
  // The action asks again from inside the answer, when its own question is not gone yet.
  Ask("Popup_title_save_mandala", [&] {
    ++answered;
    Ask("Popup_title_clear", dropped);
  });
  Ask("Popup_title_clear", dropped);
  Wait(0.4);
  Tap("Yes");
  // Asked right after the tap on Yes, so the first question is still on its way out.
  Ask("Popup_title_clear", dropped);
  Wait(0.4);
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(IsShown("PopupMainContainer"));

  Ask("No such term", {});
  Wait(0.4);
  EXPECT_THAT(ShownTexts(), Contains("Save your work?"));
  Back();
  Back();
  // Two questions were opened: one was answered with Yes, the other left with the back key, which
  // was pressed twice. The callback may have run only once in all that.
  EXPECT_EQ(closed, 1);
}

TEST_F(Panels, TheColorPickerShieldsTheCanvasAndYieldsToTheBackKey) {
  LaunchAndOpen();
  TapAndLetSlide(*this, "Rainbow");
  Tap(glm::vec2(10, 1000));
  // Had the tap come through to the page, it would have filled an area and left a step.
  EXPECT_EQ(UndoSteps(), 0);
  Back();
  Wait(0.4);
  EXPECT_FALSE(IsShown("ColorPickerPopup"));
  EXPECT_EQ(Navigator::Get().ActiveScreen(), ScreenType::canvas);
}

TEST_F(Panels, NoneStaysOpenBehindTheIndexWhenItsButtonIsTappedTogetherWithHome) {
  LaunchAndOpen();
  // Both fingers are down before a frame runs and both lift after the same two frames, so neither
  // button gets a head start.
  FingerDown(Reach("Home"), 0);
  FingerDown(Reach("Rainbow"), 1);
  RunFrames(2);
  FingerUp(0);
  FingerUp(1);
  WaitForIndex(*this);
  // Opening a page again would bring to light a popup that had stayed open behind the index.
  OpenPage(*this, "lotus");
  EXPECT_FALSE(IsShown("PopupMainContainer"));
}

}  // namespace
}  // namespace coloring
