/*
 * Checks that queued finger events are spread over frames and that keyboard text is cut at
 * character boundaries. The events are queued first, then each RunFrames(1) lets Input show the
 * next stage of the touch. A keyboard holds composed text apart from typed text, while Text()
 * returns the two joined.
 */
#include "engine/core/input.h"

#include <gmock/gmock.h>

#include "engine/core/keyboard.h"
#include "engine/text/utf8.h"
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
  // The lifted finger still counts in the frame that reports its release and is gone one frame
  // later.
  EXPECT_EQ(Input::TouchCount(), 1);
  RunFrames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, BackspaceTakesAWholeCharacterAndANewKeyboardEndsTheOld) {
  const auto keyboard = Keyboard::Open("a");
  keyboard->Compose("ni");
  EXPECT_EQ(keyboard->Text(), "ani");
  // Typing replaces the composed "ni" instead of following it.
  keyboard->Type("你好");
  keyboard->Backspace();
  EXPECT_EQ(keyboard->Text(), "a你");

  Keyboard::Open("");
  EXPECT_TRUE(keyboard->IsDone());
  EXPECT_EQ(Keyboard::Current(), nullptr);
}

TEST_F(InputTest, AKeyboardCutShortDropsTheTailOfWhatIsTypedOrComposed) {
  const auto keyboard = Keyboard::Open("ab");
  keyboard->Compose("你好");
  // Truncate counts bytes: 2 for "ab" and 3 for each Chinese character make 8, so a limit of 5
  // keeps one of them.
  keyboard->Truncate(5);
  EXPECT_EQ(keyboard->Text(), "ab你");
  keyboard->Truncate(1);
  EXPECT_EQ(keyboard->Text(), "a");
  keyboard->Type("c");
  EXPECT_EQ(keyboard->Text(), "ac");
}

TEST(Utf8, TheFirstCharactersNeverEndInsideOne) {
  const struct {
    std::string_view text;
    std::size_t count;
    std::string_view first;
  } cases[] = {
      {"a€b", 2, "a€"},
      {"a€b", 0, ""},
      {"a€b", 9, "a€b"},
      {"", 1, ""},
  };
  for (const auto& [text, count, first] : cases) EXPECT_EQ(FirstCharacters(text, count), first) << text << count;
  EXPECT_EQ(CountCharacters("a€b"), 3u);
}

}  // namespace
}  // namespace coloring
