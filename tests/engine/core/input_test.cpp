#include "engine/core/input.h"

#include <gmock/gmock.h>

#include "engine/core/keyboard.h"
#include "support/engine_test.h"

namespace coloring {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AFlickFasterThanAFrameIsStillPressedMovedAndReleased) {
  InputFeed::FingerDown(0, {10, 10});
  InputFeed::FingerMove(0, {50, 10});
  InputFeed::FingerUp(0);

  RunFrames(1);
  EXPECT_TRUE(Input::PointerPressed());
  EXPECT_EQ(Input::PointerPosition().x, 10);
  RunFrames(1);
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition().x, 50);
  RunFrames(1);
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::TouchCount(), 1);
  RunFrames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, BackspaceTakesAWholeCharacterAndANewKeyboardEndsTheOld) {
  const auto keyboard = Keyboard::Open("a");
  keyboard->Compose("ni");
  EXPECT_EQ(keyboard->Text(), "ani");
  keyboard->Type("你好");
  keyboard->Backspace();
  EXPECT_EQ(keyboard->Text(), "a你");

  Keyboard::Open("");
  EXPECT_TRUE(keyboard->IsDone());
  EXPECT_EQ(Keyboard::Current(), nullptr);
}

}  // namespace
}  // namespace coloring
