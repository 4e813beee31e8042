/*
 * Feeds SDL events to the translator and checks the touches, key presses and text the engine sees
 * in return. Events are translated as soon as a helper makes them, but reach the engine when the
 * next frame feeds them, and a copy of each frame's touches is kept in frames. RunGestures then
 * plays out what is pending and cuts that record into gestures, which the tests compare by count,
 * centre and zoom.
 */
#include "platform/desktop/window/input_translator.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/input.h"
#include "engine/core/keyboard.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace coloring {
namespace {

using testing::ElementsAre;

// The window shows a screen of 1000 x 2000 at a quarter of its size, between bars of 100 points, on a dense display.
class InputTranslatorTest : public EngineTest {
 protected:
  InputTranslatorTest() : EngineTest({1000, 2000}) { input.SetWindow({screenSize, {900, 1000}}, {450, 500}); }

  static constexpr glm::ivec2 kInWindow{150, 99};
  // Window points count down from the top and screen units up from the bottom, four to a point.
  // Taking the middle of the point gives (150.5 - 100) * 4 = 202 and (500 - 99.5) * 4 = 1602.
  static constexpr glm::vec2 kOnScreen{202, 1602};

  void RunFrame(double seconds) override {
    // Feeding comes before the engine's frame, so that the copy taken after it holds the touches
    // of this very frame. A frame without fingers adds an empty entry, which RunGestures needs as
    // a divider.
    input.Feed();
    EngineTest::RunFrame(seconds);
    frames.emplace_back(Input::Touches().begin(), Input::Touches().end());
  }

  void Mouse(Uint32 type, Uint8 button, glm::ivec2 at = kInWindow) {
    input.Translate({.button = {.type = type, .button = button, .x = at.x, .y = at.y}});
  }
  // Press and release arrive with no frame between them, so the translator has to spread them over
  // frames for the click to be noticed.
  void Click() {
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  }
  void Wheel(float notches) {
    input.Translate(
        {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches, .mouseX = kInWindow.x, .mouseY = kInWindow.y}});
  }
  // SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse positions
  // above, which are in points.
  void Finger(Uint32 type, SDL_FingerID finger, glm::vec2 at) {
    input.Translate({.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = at.x, .y = at.y}});
  }
  void Key(SDL_Keycode key, Uint8 repeat = 0) {
    input.Translate({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
  }
  void Text(Uint32 type, const char* text) {
    // The event is a union, so the text must go into the member that belongs to its type. Both
    // hold a small fixed array, so the text has to be short.
    SDL_Event event{.type = type};
    std::strcpy(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, text);
    input.Translate(event);
  }

  // The frames with fingers, split wherever there is one without.
  struct Gesture {
    std::vector<Touch> first, last;

    // Uses at() so that a gesture with a single finger throws instead of reading past the end.
    static glm::vec2 Center(const std::vector<Touch>& pair) {
      return (pair.at(0).position + pair.at(1).position) / 2.f;
    }
    // The distance between the two fingers at the end divided by that at the start, so above 1 is
    // zooming in.
    float Zoom() const {
      return glm::distance(last.at(0).position, last.at(1).position) /
             glm::distance(first[0].position, first[1].position);
    }
  };
  std::vector<Gesture> RunGestures() {
    // One second without new events gives the pending gestures time to finish.
    Wait(1);
    std::vector<Gesture> gestures;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      if (frames[i].empty()) continue;
      // A gesture begins at the first frame or right after an empty one. Later frames just
      // overwrite its last touches.
      if (i == 0 || frames[i - 1].empty()) gestures.push_back({.first = frames[i]});
      gestures.back().last = frames[i];
    }
    EXPECT_TRUE(frames.back().empty()) << "A finger is stuck";
    return gestures;
  }

  InputTranslator input;
  std::vector<std::vector<Touch>> frames;
};

// The second notch arrives while the first pinch is under way and joins it, for a zoom of 1.25 *
// 1.25 = 1.5625. The notch back has to start a pinch of its own, and the click waits for both, so
// there are three gestures.
TEST_F(InputTranslatorTest, TheWheelIsAPinchAboutThePointerThatSwallowsNoClick) {
  Wheel(1);
  RunFrames(2);
  Wheel(1);
  Wheel(-1);
  Click();

  const std::vector<Gesture> gestures = RunGestures();
  ASSERT_EQ(gestures.size(), 3u);
  EXPECT_NEAR(gestures[0].Zoom(), 1.25 * 1.25, 0.001);
  EXPECT_THAT(Gesture::Center(gestures[0].last), IsNear(kOnScreen));
  EXPECT_NEAR(gestures[1].Zoom(), 1 / 1.25, 0.001);
  EXPECT_THAT(gestures[2].first, ElementsAre(testing::Field(&Touch::position, IsNear(kOnScreen))));
}

TEST_F(InputTranslatorTest, TheRightButtonDragsWithTwoFingers) {
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  // A left click during the drag must add no gesture and no third finger to speak of, hence the
  // single gesture expected below.
  Click();
  Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, kInWindow + glm::ivec2(10, 20));

  const std::vector<Gesture> gestures = RunGestures();
  ASSERT_EQ(gestures.size(), 1u);
  EXPECT_NEAR(gestures[0].Zoom(), 1, 0.001);
  EXPECT_THAT(Gesture::Center(gestures[0].first), IsNear(kOnScreen));
  // Ten points to the right are 40 units, and 20 points down are 80 units towards the bottom,
  // where y is smaller.
  EXPECT_THAT(Gesture::Center(gestures[0].last), IsNear(kOnScreen + glm::vec2(40, -80)));
}

// The button fills the screen, so the wheel's and the right button's fingers do land on it, yet a
// pair of fingers must not count as a click.
TEST_F(InputTranslatorTest, OnlyTheLeftButtonPressesAButton) {
  Node& node = Scene::Root().AddChild("Button", Placement::Fill());
  int clicks = 0;
  node.Add<Button>().OnClick.Subscribe(&node, [&] { ++clicks; });
  Wheel(1);
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
  Wait(1);
  EXPECT_EQ(clicks, 0);
  Click();
  Wait(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTranslatorTest, OverAListTheWheelScrolls) {
  Node& view = Scene::Root().AddChild("List", Placement::Fill());
  const ScrollView& list = view.Add<ScrollView>(ScrollView::Config{view.AddChild("Content", Placement::Top(9000))});
  Wheel(-1);
  // Over a list the wheel moves the content directly, so no touches may appear at all.
  EXPECT_THAT(RunGestures(), testing::IsEmpty());
  EXPECT_LT(list.NormalizedPosition().y, 0.999f);
}

TEST_F(InputTranslatorTest, RealFingersKeepTheirIdentity) {
  // SDL is asked what kind of device they are on.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  // The finger with id 0 comes second and outlives the first, so it moves from index 1 to index 0
  // but must keep its touch id.
  Finger(SDL_FINGERDOWN, 900, {0.5f, 0.5f});
  Finger(SDL_FINGERDOWN, 0, {0.5f, 0.25f});
  RunFrames();
  Finger(SDL_FINGERUP, 900, {0.5f, 0.5f});
  Finger(SDL_FINGERMOTION, 0, {0.5f, 0});
  RunFrames(2);
  SDL_Quit();

  ASSERT_EQ(frames[0].size(), 2u);
  EXPECT_THAT(frames[0][0].position, IsNear(glm::vec2(500, 1000)));
  ASSERT_EQ(frames[2].size(), 1u);
  EXPECT_EQ(frames[2][0].id, frames[0][1].id);
  // The top edge of the window, y = 0, is the top of the screen at 2000.
  EXPECT_THAT(frames[2][0].position, IsNear(glm::vec2(500, 2000)));
}

// Text that arrives with no keyboard open is dropped. Backspace takes away the whole "é", which is
// two bytes in UTF-8, and the text being composed, "ni", shows after the "a" until the committed
// character replaces it.
TEST_F(InputTranslatorTest, KeysEditTheOpenKeyboardAndGoBack) {
  Text(SDL_TEXTINPUT, "lost");
  const auto keyboard = Keyboard::Open("aé");
  Key(SDLK_BACKSPACE);
  Text(SDL_TEXTEDITING, "ni");
  EXPECT_EQ(keyboard->Text(), "ani");
  Text(SDL_TEXTINPUT, "你");
  Key(SDLK_RETURN);
  EXPECT_EQ(keyboard->Text(), "a你");
  EXPECT_TRUE(keyboard->IsDone());

  // A held key repeats, but just the first press may count as going back.
  for (const Uint8 isRepeat : {0, 1}) {
    Key(SDLK_ESCAPE, isRepeat);
    RunFrames();
    EXPECT_EQ(Input::BackPressed(), !isRepeat);
  }
}

}  // namespace
}  // namespace coloring
