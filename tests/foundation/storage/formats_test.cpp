/*
 * Checks the forms in which stamps, texts, colours and the colour map are stored, on sample files
 * and on values made up in place. Several tests read a form and write it back, because a save
 * rewrites what the last reading returned. The list readers return nothing at all for a damaged
 * file, while single values such as an order, a colour or a style fall back to a default.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "foundation/helpers/strings.h"
#include "foundation/io/compressor.h"
#include "foundation/io/nrbf/stream.h"
#include "foundation/model/current_drawin_save_data_class.h"
#include "foundation/storage/record_lists.h"
#include "support/fixtures.h"
#include "support/matchers.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

std::string Sample(const char* name) { return std::string(AsText(ReadFixture(name))); }

TEST(RecordLists, ReadTheSamplesAndWriteThemBackAsTheyWere) {
  const std::vector<StampSaveObject> stamps = StampsFromXml(Sample("stamps.xml")).value();
  ASSERT_EQ(stamps.size(), 2u);
  EXPECT_EQ(stamps[0], StampSaveObject({{0.5f, 0.25f}, {0.2f, 0.15f}, 93.5f}, {-1, 1}, "star", 0));
  EXPECT_EQ(stamps[1].relPosX, 1e-5f);
  EXPECT_FALSE(stamps[1].rotZ || stamps[1].flipX || stamps[1].flipY);
  // Trim takes off only the outer whitespace; the rest must equal the sample to the letter.
  EXPECT_EQ(Trim(StampsToXml(stamps)), Sample("stamps.xml"));

  const std::vector<TextSaveObject> texts = TextsFromXml(Sample("texts_text.xml")).value();
  EXPECT_EQ(texts.at(0).text, "Zoë & <3 \"friends\"");
  EXPECT_EQ(Trim(TextsToXml(texts)), Sample("texts_text.xml"));
}

// A save writes back what was read: a list that lost a record to its reader would lose it on disk too.
TEST(RecordLists, AreReadWholeOrNotAtAll) {
  // Each entry replaces the height 0.15 of the first stamp. A well-formed number can still be
  // refused: 1e30 and 5000 are too large, -1 is too small.
  for (const char* height : {"NaN", "INF", "1e30", "-1", "5000", "tall", ""}) {
    EXPECT_FALSE(StampsFromXml(ReplaceAll(Sample("stamps.xml"), "0.15", height))) << height;
  }
  const std::string stamps = Sample("stamps.xml");
  // Cutting here leaves one whole record but no end of the list.
  const std::size_t secondRecord = stamps.rfind("<StampSaveObject>");
  EXPECT_FALSE(StampsFromXml(stamps.substr(0, secondRecord))) << "cut after the first record";
  EXPECT_FALSE(StampsFromXml(Sample("texts_text.xml")));
  // An empty or blank file is a list without records, not a failure.
  for (const char* empty : {"", " \n"}) EXPECT_THAT(StampsFromXml(empty).value(), IsEmpty());
}

// Whatever else the file holds would be gone with the next save: another list before or after this one, a record after
// its end.
TEST(RecordLists, HoldTheirListAloneAfterTheDeclaration) {
  const std::string stamps = Sample("stamps.xml");
  const std::size_t list = stamps.find("<ArrayOf"), record = stamps.find("<StampSaveObject>");
  // The first record with its closing tag: the search for > begins at that tag and so finds its
  // end.
  const std::string aRecord = stamps.substr(record, stamps.find('>', stamps.find("</StampSaveObject>")) + 1 - record);
  for (const std::string& after : {stamps.substr(list), aRecord, std::string("<?xml version=\"1.0\"?>"),
                                   std::string("<!-- -->"), std::string("x"), std::string("&amp;")}) {
    EXPECT_FALSE(StampsFromXml(stamps + "\n" + after)) << after;
  }
  EXPECT_FALSE(StampsFromXml("<ArrayOfStampSaveObject />" + stamps.substr(list)));
  EXPECT_FALSE(StampsFromXml("<!-- -->" + stamps));
  // Whitespace may follow the list, the declaration may be missing, and a UTF-8 byte order mark
  // may come first.
  EXPECT_EQ(StampsFromXml(stamps + "\n \t\r\n").value().size(), 2u);
  EXPECT_EQ(StampsFromXml(stamps.substr(list)).value().size(), 2u);
  EXPECT_EQ(StampsFromXml("\xEF\xBB\xBF" + stamps).value().size(), 2u);
}

// Which is 0, and the drawing order of the list decides.
TEST(RecordLists, ReadAnOrderThatIsNotAWholeNumberAsMissing) {
  // Only the order 2 of the second stamp is replaced. Blanks around the number are accepted;
  // 99999999999 does not fit a 32-bit int and reads as 0.
  const std::pair<const char*, int> cases[] = {{"1.5", 0}, {"x", 0}, {" 2 ", 2}, {"99999999999", 0}, {"", 0}};
  for (const auto& [order, read] : cases) {
    const std::string xml =
        ReplaceAll(Sample("stamps.xml"), "<sortingOrder>2<", fmt::format("<sortingOrder>{}<", order));
    EXPECT_THAT(StampsFromXml(xml).value(),
                ElementsAre(Field(&StampSaveObject::sortingOrder, 0), Field(&StampSaveObject::sortingOrder, read)))
        << order;
  }
}

TEST(RecordLists, CarryAnyTypedText) {
  // The length of 8 keeps the zero byte, at which the text would otherwise end; U+FFFF takes three
  // of the bytes. A lone C3 byte begins a two-byte character whose second byte is missing.
  const std::pair<std::string, std::string> cases[] = {
      {" ", " "},
      {" two\nlines ]]> </text> مرحبا 😀", " two\nlines ]]> </text> مرحبا 😀"},
      {std::string("a\0b\x1b!\uFFFF", 8),
       "a\uFFFD"
       "b!"},
      {"cut\xC3", "cut\uFFFD"},
  };
  for (const auto& [typed, reopened] : cases) {
    EXPECT_EQ(TextsFromXml(TextsToXml({TextSaveObject({}, {.text = typed}, 0)})).value().at(0).text, reopened);
  }
}

TEST(TextRecord, WritesADecimalPointAndReadsAPointOrAComma) {
  EXPECT_EQ(ColorToText({1, 0.5f, 1e-5f, 1}), "1/0.5/1E-05/1");
  EXPECT_EQ(ColorFromText("1/0.5/1E-05/1"), (Color{1, 0.5f, 1e-5f, 1}));
  EXPECT_EQ(ColorFromText("1/0,5/0/1"), (Color{1, 0.5f, 0, 1}));
  // One bad part makes the whole colour black.
  for (const char* unreadable : {"", "1/1/1", "1/red/1/1", "1/NaN/1/1"}) EXPECT_EQ(ColorFromText(unreadable), kBlack);
}

TEST(TextRecord, NamesOnlyTheSingleStyles) {
  EXPECT_EQ(FontStyleName(4), "Underline");
  // 5 is 4 plus 1, a combination without a name of its own, so it is written as a number.
  EXPECT_EQ(FontStyleName(5), "5");
  EXPECT_EQ(FontStyleFromName("3"), 3);
  EXPECT_EQ(FontStyleFromName("Strikethrough"), 0);
}

TEST(ColorIdMap, ReadsTheSampleAndSurvivesItsOwnFileForm) {
  const auto map = CurrentDrawinSaveDataClass::FromRecord(nrbf::Read(Decompress(ReadFixture("colour-ids_data.zip"))));
  ASSERT_TRUE(map.Fits({16, 15}));
  EXPECT_EQ(map.EyeDropperColorsOnID.size(), 5u);
  EXPECT_EQ(map.EyeDropperColorsOnID[4].g, 1 - 4 / 256.f);
  for (int x = 0; x < 4; ++x) {
    // The inner parentheses keep the comma in {x, y} from splitting the macro's arguments. The
    // pixel at 3, 2 has the id 7 % 5 = 2.
    for (int y = 0; y < 3; ++y) EXPECT_EQ((map.EyeDropperColorIdsPerPixel[{x, y}]), (x + 2 * y) % 5);
  }
  EXPECT_EQ(CurrentDrawinSaveDataClass::FromRecord(nrbf::Read(nrbf::Write(map.ToRecord()))), map);
}

}  // namespace
}  // namespace coloring
