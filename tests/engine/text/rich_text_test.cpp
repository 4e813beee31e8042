/*
 * Checks how markup is split into plain text and styled spans, and what happens to text that only
 * resembles markup or is not valid UTF-8.
 */
#include "engine/text/rich_text.h"

#include <gmock/gmock.h>

namespace coloring {
namespace {

TEST(RichText, TagsNestAndAnOpenOneHoldsToTheEnd) {
  const RichText rich = RichText::Parse("a<b>é<color=#ff000080>c</b>d</color><u>e");
  // Spans count bytes and exclude their end. The é takes bytes 1 and 2, so c is byte 3 and bold
  // covers 1 to 4. The colour opened inside bold outlives it and ends at 5.
  EXPECT_EQ(rich.text, "aécde");
  EXPECT_THAT(rich.spans, testing::ElementsAre(RichText::Span{1, 4, FontStyle::Bold},
                                               RichText::Span{3, 5, FontStyle::Normal, Color32{255, 0, 0, 128}},
                                               RichText::Span{5, 6, FontStyle::Underline}));
}

TEST(RichText, WhatIsNotATagIsText) {
  for (const std::string text : {"I <3 you", "1 < 2 > 0", "<b", "<>", "</>", "</b>", "<bold>", "<color>", "<color=#12>",
                                 "<color=#gg0000>", "<color=#-12345>", "a & b"}) {
    EXPECT_EQ(RichText::Parse(text).text, text);
  }
  // The brackets left over once the inner tag is removed are not parsed a second time.
  EXPECT_EQ(RichText::Parse("<<i>>").text, "<>");
}

TEST(RichText, BrokenBytesBecomeReplacementCharacters) {
  EXPECT_EQ(RichText::Parse("a\xFF<b>z\xC3").text, "a\uFFFDz\uFFFD");
  EXPECT_EQ(RichText::Plain(std::string("a\0z", 3)).text, "a\uFFFDz");
}

}  // namespace
}  // namespace coloring
