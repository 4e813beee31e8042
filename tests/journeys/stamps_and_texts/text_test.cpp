/*
 * Text boxes are made, typed into, styled and let go of through the palette, the keyboard and the
 * bar. Tapping or dragging out a font makes a box, selects it and opens the keyboard; Enter ends
 * the typing but leaves the box selected, and it takes a further action to let go of it. The tests
 * watch what passes between these states: which text the box and its record keep, which undo steps
 * arise and which events are reported.
 */
#include "engine/core/keyboard.h"
#include "journeys/stamps_and_texts/object_journey.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using TextJourney = ObjectJourney;

TEST_F(TextJourney, ATextIsTypedStyledAndUndone) {
  const Bitmap blank = PagePicture();
  TextObject& box = AddText("ComicNeue", "Hello");
  EXPECT_THAT(box.GetNode().Position(), IsNear(glm::vec2(540, 1280)));
  Tap("TextDone");
  const Bitmap plain = PagePicture();
  EXPECT_GT(Differences(plain, blank), 3000);

  Tap(box.GetNode().Position());
  // Italic is tapped twice and so cancels itself. Bold and underline remain, which the record
  // holds as style 5.
  for (const char* button : {"TextBold", "TextItalic", "TextUnderline", "TextItalic", "Lobster", "TextColor"}) {
    Tap(button);
  }
  Tap("Shade3");
  EXPECT_THAT(box.TextColor(), IsNear(Canvas().CurColor()));
  Twist(box.GetNode(), 30, 0.8f);
  Tap("TextDone");
  const TextSaveObject styled = Records().texts.at(0);
  EXPECT_EQ(styled.font + styled.fontStyle + styled.text, "Lobster5Hello");
  EXPECT_NEAR(styled.rotZ, 30, 1);

  // Three steps come back in turn: the styling with the twist, the typed text, which leaves the
  // placeholder, and the box itself.
  Undo(*this);
  EXPECT_LT(Differences(PagePicture(), plain), 50);
  Undo(*this);
  EXPECT_EQ(box.Text(), "Type here");
  Undo(*this);
  EXPECT_EQ(Differences(PagePicture(), blank), 0);
}

TEST_F(TextJourney, ABoxIsDraggedOutAndItsBarStaysOnTheScreen) {
  ChooseTool(*this, "ToolText");
  Drag(Reach("BebasNeue"), {540, 1100}, 20);
  ASSERT_TRUE(Texts().IsTextInEditMode() && Keyboard::Current());
  const Node& box = Texts().TextInEditMode()->GetNode();
  EXPECT_THAT(box.Position(), IsNear(glm::vec2(540, 1100), 80));

  // So close to the screen's edge the bar has to change to the side of the box with the smaller y.
  // The wait lets it finish moving.
  Drag(box.Position(), {540, 1800});
  Wait(0.6);
  EXPECT_LT(ShownNode("TextDone").Position().y, box.Position().y);
}

TEST_F(TextJourney, AnotherScriptKeepsItsFontLetterByLetterAndLatinBringsTheOldOneBack) {
  ChooseTool(*this, "ToolText");
  Tap("DancingScript");
  const TextObject& box = *Texts().TextInEditMode();
  for (const auto& letters : {std::array{"Ж", "у", "к"}, {"س", "ل", "م"}, {"क", "म", "ल"}, {"你", "好", "吗"}}) {
    // Digits and signs belong to no script, so the first foreign letter alone must switch the
    // font, and each further one must keep it.
    Type("1!");
    for (const char* letter : letters) {
      Type(letter);
      EXPECT_TRUE(box.IsNonLatin() && IsShown("NonLatinFonts")) << letter;
    }
    // Takes away the two signs and the three letters, counted as characters and not as bytes. The
    // a then starts from an empty box, and the last Backspace empties it again for the next
    // script.
    Backspace(5);
    Type("a");
    EXPECT_EQ(box.FontAsset().name, "DancingScript");
    Backspace();
  }
}

TEST_F(TextJourney, ABlankBoxGetsThePlaceholderAndADoubleTapReopensTheKeyboard) {
  TextObject& box = AddText("ComicNeue", "  ");
  EXPECT_EQ(box.Text(), "Type here");
  Tap(kEmptySpot);

  Tap(box.GetNode().Position());
  // Too long for the two taps to count as a double tap. The third follows the second at once and
  // does, and the keyboard then starts empty instead of offering the placeholder.
  Wait(0.35);
  Tap(box.GetNode().Position());
  EXPECT_FALSE(Keyboard::Current());
  Tap(box.GetNode().Position());
  ASSERT_TRUE(Keyboard::Current());
  EXPECT_EQ(Keyboard::Current()->Text(), "");
}

TEST_F(TextJourney, WhatWasTypedNeverSpillsIntoTheNextBox) {
  TextObject& first = AddText("ComicNeue", "first");
  // New boxes appear where this one was made, so it is moved out of the way to be tapped later.
  Drag(first.GetNode().Position(), {540, 1700});
  Tap(kEmptySpot);
  Tap("Lobster");
  Type("second");
  // Taps another box in the middle of typing: the selection passes to it, and the pending text
  // must stay with the box it was typed into.
  Tap(first.GetNode().Position());
  EXPECT_EQ(Texts().TextInEditMode(), &first);
  EXPECT_EQ(first.Text(), "first");
  EXPECT_FALSE(Keyboard::Current());
}

TEST_F(TextJourney, ABoxTakesOnlyWhatItsSavedDrawingCanKeep) {
  ChooseTool(*this, "ToolText");
  Tap("ComicNeue");
  const TextObject& box = *Texts().TextInEditMode();
  // XML 1.0 allows the tab but not the other three, even when escaped. The characters after the
  // hex escapes are no hex digits, since those would be read as part of the escape.
  Type("a\x01z\x1B!\uFFFF\tb");
  Enter();
  EXPECT_EQ(box.Text(), "az!\tb");
  EXPECT_EQ(Records().texts.at(0).text, box.Text());
}

TEST_F(TextJourney, TypingStopsAtTheLongestTextAndNothingUnseenIsKept) {
  ChooseTool(*this, "ToolText");
  Tap("ComicNeue");
  const TextObject& box = *Texts().TextInEditMode();
  std::string euros;  // Three bytes each, so that bytes are no measure.
  for (std::size_t i = 0; i < kLongestText; ++i) euros += "€";
  Type("a" + euros);
  Backspace();
  Type("!");
  Enter();
  // The a and kLongestText euro signs are one character too many, so the last sign is refused.
  // Backspace must then remove a visible one, which makes room for the exclamation mark.
  const std::string kept = "a" + euros.substr(0, 3 * (kLongestText - 2)) + "!";
  EXPECT_EQ(box.Text(), kept);
  EXPECT_EQ(Records().texts.at(0).text, kept);
}

TEST_F(TextJourney, EachWayOfLettingGoOfABoxIsReportedAsItself) {
  const auto actions = [this] {
    std::vector<std::string> values;
    for (const RecordedEvent& event : AppEvents().Named("TextAction")) {
      values.push_back(std::get<std::string>(event.Parameter("Action").value()));
    }
    return values;
  };
  TextObject& box = AddText("ComicNeue", "Hi");
  Tap("TextColor");
  Tap("Shade3");
  Tap("TextBold");
  Twist(box.GetNode(), 10);
  Tap("TextDone");
  Tap(box.GetNode().Position());
  Tap(kEmptySpot);
  Tap(box.GetNode().Position());
  Tap("DeleteObject");
  // The bold button leaves no entry in this list, and the choice of font is reported under an
  // event of its own.
  EXPECT_THAT(actions(), ElementsAre("ChangedColor", "RotatedResized", "Deactivated", "DeactivatedEditMode",
                                     "DeactivatedEditMode", "TextDeleted"));
  EXPECT_TRUE(AppEvents().Has("TextFont", "FontChanged", "ComicNeue"));
}

TEST_F(TextJourney, LosingTheFocusWhileTypingKeepsTheBoxAndOtherwiseLetsItGo) {
  const auto loseFocus = [this] {
    GetEngine().SetFocus(false);
    RunFrames();
    GetEngine().SetFocus(true);
    RunFrames();
  };
  ChooseTool(*this, "ToolText");
  Tap("ComicNeue");
  Type("Hi");
  // The keyboard is still open, so the box stays selected and typing can go on. After Enter the
  // same loss of focus lets go of it.
  loseFocus();
  ASSERT_TRUE(Texts().IsTextInEditMode());
  Type(" there");
  Enter();
  loseFocus();
  EXPECT_FALSE(Texts().IsTextInEditMode());
  EXPECT_TRUE(AppEvents().Has("TextAction", "Action", "Deactivated"));
  EXPECT_EQ(Records().texts.at(0).text, "Hi there");
}

}  // namespace
}  // namespace coloring
