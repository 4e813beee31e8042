/*
 * Puts finished work on the disk, or colours a page in the app, and checks how the gallery and the
 * categories present it. A drawing is tied to its page by name and ordered by the time of its
 * file, so the tests vary those two and compare the resulting tiles. Colours tell which drawing a
 * tile shows. Deletions are checked on the screen, in the folder and, for mandalas, after a
 * restart.
 */
#include "canvas/coloring.h"
#include "foundation/ports/popup_layer.h"
#include "journeys/catalogue/catalogue_journey.h"

namespace coloring {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The page's name followed by the date and time, as in 21_03_01_10_00_00 for 1 March 2021 at
// 10:00.
const std::string kOldOwl = "owl21_03_01_10_00_00", kNewOwl = "owl21_03_03_10_00_00";

class OwnWorkJourney : public CatalogueJourney {
 protected:
  void PutTwoOwls() {
    PutDrawing(kOldOwl, kRed, "2021-03-01 10:00:00");
    PutDrawing(kNewOwl, kBlue, "2021-03-03 10:00:00");
  }

  void Delete(std::string_view tile, std::string_view answer = "Yes") {
    TapOnTile(tile, "Delete");
    Tap(answer);
    WaitForSlides(*this);
  }

  static PagePtr OpenEntry() { return Coloring::Instance()->CurrentPage(); }
};

TEST_F(OwnWorkJourney, ADrawingIsInTheGalleryTheNextDay) {
  Launch();
  OpenGallery(*this);
  EXPECT_TRUE(IsShown("MyWorkEmptyText"));
  Back();
  OpenPage(*this, "owl");
  ColorAndGoHome();

  SkipHours(24);
  Restart();
  OpenGallery(*this);
  EXPECT_EQ(Title(), "My work");
  EXPECT_FALSE(IsShown("MyWorkEmptyText"));
  ASSERT_THAT(ShownTiles(), ElementsAre(StartsWith("owl")));
  Tap(ShownTiles().front());
  WaitForCanvas(*this);
  EXPECT_EQ(OpenEntry()->ColoringPageType, ColoringPageTypes::LoadedColoringPage);
}

TEST_F(OwnWorkJourney, TheGalleryListsEveryKindOnceAndNewestFirst) {
  const std::string blank = "ClearColoring21_03_02_10_00_00", mystery = "fox21_03_04_10_00_00";
  PutTwoOwls();
  PutDrawing("clear/" + blank, kGreen, "2021-03-02 10:00:00");
  PutDrawing("mystery/" + mystery, kGreen, "2021-03-04 10:00:00");
  // The same name a second time: it must be listed once, as the mystery page of 4 March. By this
  // copy's time it would stand last.
  PutDrawing(mystery, kRed, "2021-02-01 10:00:00");
  Launch();
  OpenGallery(*this);

  EXPECT_THAT(ShownTiles(), ElementsAre(mystery, kNewOwl, blank, kOldOwl));
  EXPECT_EQ(Page(blank)->ColoringPageType, ColoringPageTypes::LoadedClearPage);
  EXPECT_EQ(Page(mystery)->ColoringPageType, ColoringPageTypes::LoadedMysteryPage);
  EXPECT_THAT(TilePixel(kOldOwl), IsNear(kRed, 8));
  EXPECT_THAT(TextsOn(blank), IsEmpty());

  TapOnTile(blank, "Share");
  EXPECT_EQ(Catalogue().CurrentActiveThumbnail, Page(blank));
}

TEST_F(OwnWorkJourney, ADrawingThatIsSavedAgainOrAppearsMeanwhileGoesToTheTop) {
  PutTwoOwls();
  Launch();
  OpenGallery(*this);
  Tap(kOldOwl);
  WaitForCanvas(*this);
  ColorAndGoHome();
  const std::string lion = "lion21_03_06_10_00_00";
  // Written while the app runs, so the gallery has to look at the folder again when it opens. Its
  // time lies after the save just made, which puts it above the old owl.
  PutDrawing(lion, kGreen, "2021-03-06 10:00:00");

  OpenGallery(*this);
  EXPECT_THAT(ShownTiles(), ElementsAre(lion, kOldOwl, kNewOwl));
  EXPECT_EQ(Page("owl")->SavedColoringPageThumbnail, Page(kOldOwl));
}

TEST_F(OwnWorkJourney, APageWithDrawingsOffersAFreshStartAndEachOfThem) {
  PutTwoOwls();
  PutDrawing("lion21_03_02_10_00_00", kGreen, "2021-03-02 10:00:00");
  Launch();
  OpenCategory(*this, "Animals");
  EXPECT_THAT(TilePixel("owl"), IsNear(kBlue, 8));

  Tap("owl");
  WaitForSlides(*this);
  // The page itself comes first, for a fresh start and without the blue of its drawing, then its
  // own drawings from the newest on. The lion's is not among them.
  EXPECT_THAT(ShownTiles(), ElementsAre("owl", kNewOwl, kOldOwl));
  EXPECT_THAT(TilePixel("owl"), Not(IsNear(kBlue, 8)));
  Back();
  WaitForSlides(*this);
  EXPECT_EQ(Title(), "Animals");

  Tap("owl");
  WaitForSlides(*this);
  Tap(kOldOwl);
  WaitForCanvas(*this);
  EXPECT_EQ(OpenEntry(), Page(kOldOwl));
  EXPECT_FALSE(PopupLayer::Get().IsPopupOpen());
}

TEST_F(OwnWorkJourney, APageStaysLinkedToTheDrawingJustSavedWhenTheGalleryIsOpened) {
  PutTwoOwls();
  Launch();
  OpenPage(*this, "owl");
  EXPECT_FALSE(OpenEntry()->IsSavedDrawing());
  ColorAndGoHome();
  const PagePtr justSaved = Page("owl")->SavedColoringPageThumbnail;
  EXPECT_EQ(Page("owl")->Thumbnail(), justSaved->Thumbnail());

  OpenGallery(*this);
  EXPECT_THAT(ShownTiles(), ElementsAre(justSaved->Name, kNewOwl, kOldOwl));
  // The link made by the save must outlast the listing of the older drawings.
  EXPECT_EQ(Page("owl")->SavedColoringPageThumbnail, justSaved);
}

TEST_F(OwnWorkJourney, DeletingAsksFirstAndThePageFallsBackOnWhatIsLeft) {
  PutTwoOwls();
  Launch();
  OpenGallery(*this);
  Delete(kNewOwl, "No");
  EXPECT_THAT(ShownTiles(), ElementsAre(kNewOwl, kOldOwl));
  Delete(kNewOwl);
  EXPECT_THAT(ShownTiles(), ElementsAre(kOldOwl));
  // Both files of a drawing carry its name, so neither the clean nor the share picture may be
  // left.
  EXPECT_THAT(dataFolder.Files(), Not(Contains(HasSubstr(kNewOwl))));

  Back();
  OpenCategory(*this, "Animals");
  EXPECT_THAT(TilePixel("owl"), IsNear(kRed, 8));
  Back();
  Back();
  OpenGallery(*this);
  Delete(kOldOwl);
  EXPECT_TRUE(IsShown("MyWorkEmptyText"));

  Back();
  OpenCategory(*this, "Animals");
  EXPECT_FALSE(IsShown("MyWorkEmptyText"));
  EXPECT_THAT(TilePixel("owl"), Not(IsNear(kRed, 8)));
  // Without drawings there is no choice to offer, and the tap leads straight to the canvas.
  Tap("owl");
  WaitForCanvas(*this);
}

TEST_F(OwnWorkJourney, ADrawingWithoutATimestampStillOpens) {
  PutDrawing("restored", kRed, "2021-03-01 10:00:00");
  Launch();
  OpenNewestDrawing(*this);
  EXPECT_EQ(OpenEntry(), Page("restored"));
}

TEST_F(OwnWorkJourney, ACategoryShowsTheUsersDrawingOnlyWhileEveryPageOfItIsColoured) {
  const std::string whale = "whale21_03_02_10_00_00";
  PutTwoOwls();
  PutDrawing(whale, kGreen, "2021-03-02 10:00:00");
  Launch();
  OpenPageSelector(*this);
  // Sea has a single page, and it is coloured. In Animals the two owls count as one page of three,
  // which makes 33.3 percent and is not enough.
  EXPECT_THAT(TilePixel("Sea"), IsNear(kGreen, 8));
  EXPECT_THAT(TilePixel("Animals"), Not(IsNear(kBlue, 8)));
  EXPECT_FLOAT_EQ(Catalogue().GetPercentageUserFinishedCategory(*Page("owl")->Category), 100.f / 3);

  Catalogue().DeleteSavedDrawingFromGallery(Page(whale));
  EXPECT_THAT(TilePixel("Sea"), Not(IsNear(kGreen, 8)));
}

TEST_F(OwnWorkJourney, ADeletedMandalaStaysAwayAndTheLastOneTakesItsCategoryAlong) {
  // Each name is the beginning of the next, so a deletion that matched by prefix would take others
  // along.
  PutMandala("mandala_1", "2021-03-01 10:00:00");
  PutMandala("mandala_12", "2021-03-03 10:00:00");
  PutMandala("mandala_123", "2021-03-02 10:00:00");
  Launch();
  OpenCategory(*this, "OwnDesign");
  EXPECT_THAT(ShownTiles(), ElementsAre("mandala_12", "mandala_123", "mandala_1"));
  Delete("mandala_12");
  // The file stays on the disk, so the deletion has to be remembered in another way to survive the
  // restart below.
  EXPECT_TRUE(dataFolder.Has("createdMandala/mandala_12.png"));

  Restart();
  OpenCategory(*this, "OwnDesign");
  EXPECT_THAT(ShownTiles(), ElementsAre("mandala_123", "mandala_1"));
  Delete("mandala_1");
  Delete("mandala_123");
  EXPECT_THAT(ShownTiles(), ElementsAre("Popular", "Mandalas", "Animals", "Sea"));
}

}  // namespace
}  // namespace coloring
