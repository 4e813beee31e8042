/*
 * Stamps and text boxes are placed, saved, and read back by a restarted app, and what returns is
 * compared as records, drawing order or page pictures. Odd contents are put into the list files by
 * hand: the drawing is saved once so that its files have a name, a list is overwritten in
 * dataFolder, and only then does the app restart and open the drawing. Objects come back through
 * the same files as the app's own saves, so a second round of saving shows whether a repair made
 * on loading lasts. MarkChanged before a Reopen gives that round something to save.
 */
#include <fmt/core.h>

#include <map>

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "engine/core/keyboard.h"
#include "engine/gfx/image.h"
#include "engine/text/localization.h"
#include "foundation/helpers/strings.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/storage/drawing_files.h"
#include "foundation/storage/record_lists.h"
#include "harness/shown_nodes.h"
#include "journeys/stamps_and_texts/object_journey.h"
#include "support/log_capture.h"
#include "tools/placed/saved_placement.h"
#include "tools/stamp/stamp_controller.h"
#include "tools/text/text_manager.h"

namespace coloring {
namespace {

using testing::Not;
using Files = std::map<std::string, std::string>;

// Text boxes are children of the stamps' container too, so the front of Placed() is the backmost
// object of either kind and its back is the topmost. The tests fetch the nodes anew after each
// reopening.
class ObjectSavingJourney : public ObjectJourney {
 protected:
  // The stamps and text boxes, in their drawing order.
  static std::vector<Node*> Placed() { return Stamps().StampContainerParent().Children(); }

  // Once the bars have slid in.
  void ReopenWith(std::string_view tool) {
    Reopen();
    WaitForSlides(*this);
    ChooseTool(*this, tool);
  }
};

// Serves both kinds of record through PlacementIn. Places and sizes may be off by rounding, but
// the turn and the order must come back exactly.
template <class Record>
void ExpectSamePlaces(const std::vector<Record>& actual, const std::vector<Record>& expected) {
  // A failed size check leaves only this helper, which keeps the loop from indexing past the
  // shorter list; the calling test runs on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_THAT(PlacementIn(actual[i]).position, IsNear(PlacementIn(expected[i]).position, 1e-5f));
    EXPECT_THAT(PlacementIn(actual[i]).size, IsNear(PlacementIn(expected[i]).size, 1e-5f));
    EXPECT_EQ(actual[i].rotZ, expected[i].rotZ);
    EXPECT_EQ(actual[i].sortingOrder, expected[i].sortingOrder);
  }
}

// The sprites and texts, from the back to the front.
std::vector<std::string> DrawingOrder(const StampsAndTexts& records) {
  // emplace keeps the first name under an order and drops later ones, so two records that still
  // share an order after loading make the result too short and fail the comparison.
  std::map<int, std::string> byOrder;
  for (const StampSaveObject& stamp : records.stamps) byOrder.emplace(stamp.sortingOrder, stamp.spriteName);
  for (const TextSaveObject& text : records.texts) byOrder.emplace(text.sortingOrder, text.text);
  std::vector<std::string> names;
  for (const auto& [order, name] : byOrder) names.push_back(name);
  return names;
}

// Saves the drawing, and gives the start of its files' names.
std::string SavedBase(AppHarness& app) {
  // The save has to come first, since the callers go on to read or overwrite the files under this
  // base. The page is still the current one after going home.
  GoHomeAndSave(app);
  return drawing_files::BasePath(*Coloring::Instance()->CurrentPage());
}

// A missing order counts as 0. Among equal orders the stamps come before the texts, and each list
// keeps its own sequence. Here snail has -3; cat, B and C have 0; fox, pig and A have 1, which
// gives the expected row.
TEST_F(ObjectSavingJourney, ListsWhoseOrdersRepeatAreBelowZeroOrLostOpenWholeInAStableOrder) {
  AddStamp("fox");
  const std::string base = SavedBase(*this);
  constexpr int kLost = 999;  // Its element is taken out of the file, which older or foreign files may do.
  // Has to match the written element letter for letter. Were it not removed, cat and B would keep
  // 999 and come last instead of second and third. No other record may use this number, or it
  // would lose its order as well.
  const std::string lost = fmt::format("<sortingOrder>{}</sortingOrder>", kLost);
  const RelativePlacement place{{0.5f, 0.5f}, {0.2f, 0.2f}};
  const auto stamp = [&](const char* sprite, int order) { return StampSaveObject(place, {1, 1}, sprite, order); };
  const auto text = [&](const char* words, int order) {
    return TextSaveObject(place, {.font = "ComicNeue", .text = words}, order);
  };
  dataFolder.Write(
      base + drawing_files::kStamps,
      ReplaceAll(StampsToXml({stamp("fox", 1), stamp("pig", 1), stamp("cat", kLost), stamp("snail", -3)}), lost, ""));
  dataFolder.Write(base + drawing_files::kTexts,
                   ReplaceAll(TextsToXml({text("A", 1), text("B", kLost), text("C", 0)}), lost, ""));

  Restart();
  OpenNewestDrawing(*this);
  // Checked once after the repair on loading and again after a save of the repaired orders, which
  // must by then be distinct and in the same sequence.
  const auto inStableOrder = testing::ElementsAre("snail", "cat", "B", "C", "fox", "pig", "A");
  EXPECT_THAT(DrawingOrder(Records()), inStableOrder);
  Canvas().MarkChanged();
  Reopen();
  EXPECT_THAT(DrawingOrder(Records()), inStableOrder);
}

TEST_F(ObjectSavingJourney, OrdersThatAreNotWholeNumbersCountAsMissingAndLoseNoRecord) {
  for (const char* sprite : {"fox", "pig", "cat", "snail", "fox"}) AddStamp(sprite);
  const std::string base = SavedBase(*this);
  std::string stamps = dataFolder.Read(base + drawing_files::kStamps);
  constexpr std::string_view kOrder = "<sortingOrder>";
  std::size_t digits = 0;
  // The first four records get these in turn: fox, pig and snail end up at 0, as 99999999999 does
  // not fit a 32-bit int, while the blanks round cat's 2 are ignored. The last fox keeps the order
  // it was saved with, which lies behind 2.
  for (const std::string_view order : {"1.5", "x", " 2 ", "99999999999"}) {
    // The search goes on from the number replaced last, past that record's opening tag, so each
    // round finds the next record. The length replaced runs up to the closing tag's bracket.
    digits = stamps.find(kOrder, digits) + kOrder.size();
    stamps.replace(digits, stamps.find('<', digits) - digits, order);
  }
  dataFolder.Write(base + drawing_files::kStamps, stamps);

  Restart();
  OpenNewestDrawing(*this);
  // The unreadable three count as 0, and come first in the order of the list.
  const auto inStableOrder = testing::ElementsAre("fox", "pig", "snail", "cat", "fox");
  EXPECT_THAT(DrawingOrder(Records()), inStableOrder);
  Canvas().MarkChanged();
  Reopen();
  EXPECT_THAT(DrawingOrder(Records()), inStableOrder);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The suffix picks the list to damage, and spoil, a plain function or a lambda without captures,
// turns its saved text into the damaged one.
struct Spoiling {
  const char* name;
  const char* suffix;
  std::string (*spoil)(std::string list);
};

// Lists with records that this version cannot show, whether cut short or written by a newer version.
class UnshownRecordJourney : public ObjectSavingJourney, public testing::WithParamInterface<Spoiling> {
 protected:
  // The files of the drawing, but not its thumbnail.
  Files DrawingFiles(const std::string& base) const {
    // Names and contents are both kept, so comparing two of these maps shows a file that was
    // added, removed or changed.
    Files stored;
    for (const std::string& path : dataFolder.Files()) {
      if (path.starts_with(base)) stored[path] = dataFolder.Read(path);
    }
    return stored;
  }
};

// One bad record fails the load as a whole: not even the objects of the undamaged list appear, and
// the background stays hidden. What the user then does must leave the files byte for byte as they
// were.
TEST_P(UnshownRecordJourney, OpensAsAFailedLoadAndIsNotSavedOver) {
  for (const char* sprite : {"fox", "pig", "cat", "snail", "fox"}) AddStamp(sprite);
  AddText("ComicNeue", "Hi");
  const std::string base = SavedBase(*this);
  const std::string list = base + GetParam().suffix;
  dataFolder.Write(list, GetParam().spoil(dataFolder.Read(list)));
  // Taken after the spoiling, so the damaged list itself is what has to survive.
  const Files stored = DrawingFiles(base);

  Restart();
  OpenNewestDrawing(*this);
  EXPECT_TRUE(Coloring::Instance()->HasLoadFailed());
  EXPECT_TRUE(Placed().empty());
  EXPECT_FALSE(CanvasBackground::Instance()->BackgroundImage().GetNode().IsActiveSelf());
  Wait(1);
  EXPECT_THAT(ShownTexts(), testing::Contains(Localization::Text("Popup_message_open_failed")));
  Back();
  WaitForSlides(*this);
  // A stroke, a pause and the way home would each be an occasion to save an ordinary drawing. Here
  // Home must not even ask, and the files are compared only after quitting.
  DrawStroke(*this, Trace(10, {200, 900}, {800, 1300}));
  Pause();
  Resume();
  Tap("Home");
  Wait(1);
  ASSERT_FALSE(IsShown("Question"));
  WaitForIndex(*this);
  Quit();
  EXPECT_EQ(DrawingFiles(base), stored);
}

// Up to the end of the third record.
std::string CutAfterThreeOfFive(std::string list) {
  // Stepping one past each match keeps the next search from finding the same closing tag again.
  // The result holds three whole records but lacks the end of the list, so counting readable
  // records alone would not reveal the damage.
  std::size_t end = 0;
  for (int record = 0; record < 3; ++record) end = list.find("</StampSaveObject>", end) + 1;
  return list.substr(0, list.find('>', end) + 1);
}

std::string WithItsFirstRecordAfterItsEnd(std::string list) {
  // Copies the whole first element, from its opening tag to the bracket that ends its closing tag,
  // and puts it behind the root element. The list before it stays complete.
  const std::size_t start = list.find("<TextSaveObject>"), end = list.find("</TextSaveObject>");
  return list + list.substr(start, list.find('>', end) + 1 - start);
}

INSTANTIATE_TEST_SUITE_P(
    Of, UnshownRecordJourney,
    testing::Values(Spoiling{"StampsCutShort", drawing_files::kStamps, &CutAfterThreeOfFive},
                    Spoiling{"TextsCutShort", drawing_files::kTexts,
                             [](std::string list) { return list.substr(0, list.rfind("<TextSaveObject>")); }},
                    Spoiling{"AStampOfANewerVersion", drawing_files::kStamps,
                             [](std::string list) {
                               // The list stays well formed here; only the sprite's name is
                               // unknown to the app.
                               return ReplaceAll(list, "<spriteName>cat<", "<spriteName>unicorn_2030<");
                             }},
                    Spoiling{"ASizeThatIsNoNumber", drawing_files::kTexts,
                             [](std::string list) { return ReplaceAll(list, "<height>", "<height>tall"); }},
                    Spoiling{"AStampListAfterTheStampList", drawing_files::kStamps,
                             [](std::string list) { return list + list.substr(list.find("<ArrayOf")); }},
                    Spoiling{"ATextRecordAfterTheTextList", drawing_files::kTexts, &WithItsFirstRecordAfterItsEnd}),
    [](const auto& test) { return test.param.name; });

// The leading a puts the euro signs at bytes 1, 4, 7 and so on, so a cut at a multiple of three
// bytes would split one. What is kept is the a and kLongestText - 1 euro signs, which is
// kLongestText characters.
TEST_F(ObjectSavingJourney, AnOverlongTextIsCutWhereACharacterEndsWhenItIsRead) {
  AddText("ComicNeue", "short");
  const std::string base = SavedBase(*this);
  std::string words = "a";
  for (std::size_t i = 0; i < 2 * kLongestText; ++i) words += "€";  // Three bytes each, so that bytes are no measure.
  dataFolder.Write(base + drawing_files::kTexts,
                   TextsToXml({TextSaveObject({{0.5f, 0.5f}, {0.5f, 0.1f}}, {.font = "ComicNeue", .text = words}, 0)}));

  Restart();
  // Has to exist before the drawing is opened, since the warning is logged while the list is read.
  const LogCapture log;
  OpenNewestDrawing(*this);
  EXPECT_EQ(Records().texts.at(0).text, words.substr(0, 1 + 3 * (kLongestText - 1)));
  // The count before the cut, 1 + 2 * 5000, so this text changes along with kLongestText.
  EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("10001 characters")));
}

TEST_F(ObjectSavingJourney, TheyReopenAsTheyWereHoweverOftenAndOnAnyScreen) {
  Twist(AddStamp("snail"), 40);
  Tap("Flip");
  Twist(AddText("Lobster", "Zoë <3 <b").GetNode(), -20);
  Tap("TextUnderline");
  Node& atTheEdge = AddStamp("pig");
  Drag(atTheEdge.Position(), {1079, 700}, 3);
  // Grabs the stamp 150 left of its centre, so that the same finger position would push the centre
  // about 150 past the page's edge. The assertion below shows that it stopped at the edge, with a
  // relative x of 1.
  Drag(atTheEdge.Position() - glm::vec2(150, 0), {1079, 700}, 3);
  Tap(kEmptySpot);
  // The records and the picture to compare with are taken while zoomed in, so neither may depend
  // on the view.
  Pinch({540, 1100}, 300, 600);
  const StampsAndTexts made = Records();
  const Bitmap picture = PagePicture();
  ASSERT_NEAR(made.stamps.at(1).relPosX, 1, 1e-5);

  for (const glm::ivec2 screen : {glm::ivec2(1080, 1920), {1536, 2048}, {720, 1600}}) {
    SetScreen(screen);
    Reopen();
    ExpectSamePlaces(Records().stamps, made.stamps);
    ExpectSamePlaces(Records().texts, made.texts);
    EXPECT_EQ(Records().texts.at(0).text, "Zoë <3 <b");
    EXPECT_LT(Differences(PagePicture(), picture), 200) << screen.x;
    EXPECT_EQ(UndoSteps(), 0);
    // Makes the next round save what this one loaded. Every round is compared with the first
    // records, so small errors that add up over the saves would show.
    Canvas().MarkChanged();
  }
}

// The three pictures fall while the frame is shown, right after the deselection, and once its
// animation is over. They must be equal to the pixel.
TEST_F(ObjectSavingJourney, ACaptureShowsNeitherTheFrameNorTheDeselectAnimation) {
  AddStamp("fox");
  const Bitmap selected = PagePicture();
  Tap(kEmptySpot);
  EXPECT_TRUE(PagePicture() == selected);
  Wait(1);
  EXPECT_TRUE(PagePicture() == selected);
}

TEST_F(ObjectSavingJourney, PausingKeepsWhatIsBeingTyped) {
  ChooseTool(*this, "ToolText");
  Tap("ComicNeue");
  Type("half a wo");
  // Enter was never pressed, so the text has to be taken over from the open keyboard as the app
  // goes down.
  Restart();
  OpenNewestDrawing(*this);
  EXPECT_EQ(Records().texts.at(0).text, "half a wo");

  // Into a box that was saved before, which nothing else has changed.
  WaitForSlides(*this);
  ChooseTool(*this, "ToolText");
  const glm::vec2 box = Placed().front()->Position();
  // Two quick taps select the box and open its keyboard, which goes on from the saved text: rd
  // completes it to a word.
  Tap(box);
  Tap(box);
  ASSERT_TRUE(Keyboard::Current());
  Type("rd");
  Restart();
  OpenNewestDrawing(*this);
  EXPECT_EQ(Records().texts.at(0).text, "half a word");
}

TEST_F(ObjectSavingJourney, ASelectionAloneLeavesADrawingAsItWasSaved) {
  AddStamp("fox");
  Tap(kEmptySpot);
  ReopenWith("ToolStamp");
  // The last stamp let go of was nearly as large, as a new stamp or an edited one would become.
  Twist(AddStamp("pig"), 0, 0.96f);
  Tap(kEmptySpot);
  // The first undo takes back the resizing and the second the pig itself. The size it was let go
  // with remains the last stamp size, which is what could tempt the fox.
  Undo(*this);
  Undo(*this);
  const Node& fox = *Placed().front();
  const glm::vec2 size = fox.Size();
  const float toLast = std::abs(size.x - StampController::LastStampSizeDelta().x);
  // Outside this range the test would prove nothing: the fox would either not be adjusted at all
  // or change too little to notice.
  ASSERT_TRUE(toLast > 1 && toLast < StampController::StampClampSizeMaxDifference) << toLast;
  Tap(fox.Position());
  ASSERT_TRUE(Stamps().IsStampInEditMode());
  Stamps().ActivateStampEditMode(*Stamps().StampInEditMode());  // As a hold on it would, once more.
  Tap(kEmptySpot);
  EXPECT_EQ(fox.Size(), size);
  EXPECT_EQ(UndoSteps(), 0);
  EXPECT_FALSE(Canvas().BoolSaveNecessary());

  // On top of the stamp, so that a selection does not bring it to the front.
  Drag(AddText("Lobster", "Hi").GetNode().Position(), {540, 1000});
  Tap("TextDone");
  ReopenWith("ToolText");
  Tap(Placed().back()->Position());
  ASSERT_TRUE(Texts().IsTextInEditMode());
  // Choosing the font that the box already has must not count as an edit.
  Tap("Lobster");
  Tap("TextDone");
  EXPECT_EQ(UndoSteps(), 0);
  EXPECT_FALSE(Canvas().BoolSaveNecessary());
  Tap("Home");
  Wait(1);
  EXPECT_FALSE(IsShown("Question"));
}

TEST_F(ObjectSavingJourney, HomeAsksForAndSavesAStampMovedButStillSelected) {
  AddStamp("fox");
  Tap(kEmptySpot);
  ReopenWith("ToolStamp");
  const glm::vec2 place = Placed().front()->Position();
  Tap(place);
  // The stamp is not let go of before Home is tapped, so the pending edit has to count as a change
  // by itself.
  Drag(place, place - glm::vec2(0, 150), 8);
  const glm::vec2 moved = Placed().front()->Position();
  ASSERT_THAT(moved, Not(IsNear(place, 50)));

  Tap("Home");
  Wait(1);
  ASSERT_TRUE(IsShown("Question"));
  Tap("Yes");
  WaitForIndex(*this);
  Restart();
  OpenNewestDrawing(*this);
  EXPECT_THAT(Placed().front()->Position(), IsNear(moved, 1));
}

TEST_F(ObjectSavingJourney, OlderAndOddRecordsStillComeBackOnThePage) {
  StampSaveObject oldest({{0.25f, 0.5f}, {100, 100}}, {1, 1}, "fox", 0);
  oldest.rotZ.reset();
  Stamps().Replay(oldest);
  // Names no stamp sprite and is dropped, which is why three objects remain of the four records.
  // Replayed alone it is skipped, whereas in a saved list an unknown sprite fails the whole load.
  Stamps().Replay({{{0.5f, 0.5f}, {0.3f, 0.3f}}, {1, 1}, "../Icons/star", 1});
  Stamps().Replay({{{0, 0}, {300, 300}}, {1, -1}, "pig", 2});
  // The position lies far off the page and must be brought back onto it. The unknown font, style
  // and colour fall back to CherryBomb, Normal and black.
  TextSaveObject text({{7, -3}, {0.5f, 0.1f}}, {.font = "Gone", .fontStyle = "Wavy", .text = "Hi"}, 3);
  text.color = "red";
  Texts().Replay(text);

  const std::vector<Node*> objects = Stamps().StampContainerParent().Children();
  ASSERT_EQ(objects.size(), 3u);
  for (const Node* object : objects) EXPECT_TRUE(DrawingRect().Contains(object->Position()));
  EXPECT_NEAR(objects[0]->Size().x, 392, 0.01);
  EXPECT_EQ(Records().stamps.at(1).flipY, -1.f);
  const TextSaveObject shown = Records().texts.at(0);
  EXPECT_EQ(shown.color + ' ' + shown.font + ' ' + shown.fontStyle, "0/0/0/1 CherryBomb Normal");
}

// As it was left, unless it would be saved in a form that reads back as pixels.
TEST_F(ObjectSavingJourney, ABoxKeepsItsSizeOverReSavesUnlessItIsAsWideAsThePageOrTooNarrowToSee) {
  AddText("ComicNeue", "Wide");
  const std::string base = SavedBase(*this);
  const float page = CanvasBackground::Instance()->BackgroundImage().GetNode().Size().x;
  // Each case pairs a saved size with the share of the page's width it opens with. Sizes above 1
  // are read as pixels and those below as shares, so 0.99 stays, while 1.7 is a width of under two
  // pixels and is raised to the minimum.
  const std::pair<glm::vec2, float> cases[] = {
      {{1500, 300}, 0.8f},      // An older record in pixels, wider than the page.
      {{120, 60}, 120 / page},  // One smaller than any new box.
      {{0.05f, 0.01f}, 0.05f},
      {{1.7f, 0.4f}, TextManager::MIN_TEXT_SIZE_SCREENWIDTH_PERCENTAGE},  // Shrunk to nothing by older versions.
      {{0.99f, 0.2f}, 0.99f},
  };
  for (const auto& [size, shareOfPage] : cases) {
    dataFolder.Write(base + drawing_files::kTexts,
                     TextsToXml({TextSaveObject({{0.5f, 0.5f}, size}, {.font = "ComicNeue", .text = "Wide"}, 0)}));
    Restart();
    OpenNewestDrawing(*this);
    const TextSaveObject opened = Records().texts.at(0);
    EXPECT_NEAR(opened.width, shareOfPage, 1e-5) << size.x;
    // Both saves are compared with the box as first opened, not with each other, so a slow drift
    // would show too.
    for (int save = 0; save < 2; ++save) {
      Canvas().MarkChanged();
      Reopen();
      ExpectSamePlaces(Records().texts, {opened});
    }
  }
}

}  // namespace
}  // namespace coloring
