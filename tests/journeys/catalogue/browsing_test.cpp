/*
 * Walks through the index, the overview, the categories and the gallery by taps and the back key,
 * and checks the title, the tiles and the screen once the slides have ended. Some tests leave out
 * that wait on purpose, to catch a slide or a tap halfway. Others follow which panels the
 * catalogue keeps in memory and how it names and lays out its tiles.
 */
#include "canvas/coloring.h"
#include "engine/text/localization.h"
#include "foundation/settings/settings_theme.h"
#include "journeys/catalogue/catalogue_journey.h"

namespace coloring {
namespace {

using Browsing = CatalogueJourney;

TEST_F(Browsing, TheBackButtonAndTheBackKeyRetraceTheWay) {
  Launch();
  for (const Action& goBack : {Action([this] { Tap("Back"); }), Action([this] { Back(); })}) {
    OpenCategory(*this, "Animals");
    EXPECT_EQ(Title(), "Animals");
    EXPECT_THAT(ShownTiles(), ElementsAre("owl", "lion", "fox"));

    goBack();
    WaitForSlides(*this);
    EXPECT_EQ(Title(), "Pages");
    EXPECT_THAT(ShownTiles(), ElementsAre("Popular", "Mandalas", "Animals", "Sea"));

    goBack();
    WaitForSlides(*this);
    EXPECT_EQ(CurrentScreen(), ScreenName::Index);

    OpenGallery(*this);
    goBack();
    WaitForSlides(*this);
    EXPECT_EQ(CurrentScreen(), ScreenName::Index);
  }
}

TEST_F(Browsing, ASlideThatIsOvertakenLeavesTheLaterOneInCharge) {
  Launch();
  OpenPageSelector(*this);
  Tap("Popular");
  // No wait before this: the slide into Popular is still under way when the way back begins, and
  // its tiles must not stay behind.
  Back();
  WaitForSlides(*this);
  EXPECT_FALSE(IsShown("lion"));

  Tap("Popular");
  WaitForSlides(*this);
  Back();
  // The reverse case. The catalogue is called directly, so that the step does not hang on a tile
  // in mid-slide.
  Catalogue().OpenCategory(Catalogue().GetCategoryByName("Popular"));
  WaitForSlides(*this);
  EXPECT_THAT(ShownTiles(), ElementsAre("lotus", "lion"));
  EXPECT_FALSE(IsShown("Animals"));
}

TEST_F(Browsing, TwoQuickTapsOpenThePageOnceAndItsTileWorksAgainAfterwards) {
  Launch();
  int starts = 0;
  Coloring::OnStartNewDrawing.Subscribe(&Catalogue(), [&starts] { ++starts; });
  OpenCategory(*this, "Animals");
  // The place is taken once, so that the second tap lands on the same spot whatever the first has
  // set in motion.
  const glm::vec2 owl = Reach("owl");
  Tap(owl);
  Tap(owl);
  WaitForCanvas(*this);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Coloring::Instance()->CurrentPage()->Name, "owl");
  EXPECT_EQ(Catalogue().CurrentActiveThumbnail, Page("owl"));

  // Soon enough for the panel to be kept.
  Navigator::Get().SwitchToPage(ScreenType::index);
  OpenPage(*this, "owl");
  EXPECT_EQ(starts, 2);
}

TEST_F(Browsing, PanelsAreDroppedWhileTheUserColoursAndTheGalleryWhileTheyRest) {
  Launch();
  const CategoryModel& animals = *Catalogue().GetCategoryByName("Animals");
  const CategoryModel& saved = *Catalogue().GetCategoryByName("Saved");
  OpenPage(*this, "owl");
  Wait(2);
  EXPECT_TRUE(animals.CategoryContainer);
  // The panel is still there after 2 seconds and gone after 3.2, and the page's tiles go with it.
  Wait(1.2);
  EXPECT_FALSE(animals.CategoryContainer);
  EXPECT_THAT(Page("owl")->UIInstances, IsEmpty());

  ColorAndGoHome();
  OpenCategory(*this, "Animals");
  EXPECT_THAT(ShownTiles(), ElementsAre("owl", "lion", "fox"));
  Back();
  Back();
  OpenGallery(*this);
  Back();
  // On the index it is the other way round: the gallery is dropped, while the panel of Animals
  // stays.
  Wait(2.1);
  EXPECT_FALSE(saved.CategoryContainer);
  EXPECT_TRUE(animals.CategoryContainer);
}

TEST_F(Browsing, APageWithoutArtLeavesItsTileEmptyAndItsCategoryWaiting) {
  tables.ColoringPagesInCategory.push_back({"missing", "Birds"});
  Launch();
  OpenPageSelector(*this);
  EXPECT_TRUE(ShownNode("ThumbnailWait").IsWithin(ShownNode("Birds")));
  Tap("Birds");
  WaitForSlides(*this);
  // TilePixel waits for the thumbnails, so a page without art must not hold up that wait either.
  EXPECT_THAT(TilePixel("missing"), IsNear(kWhite));
}

TEST_F(Browsing, CategoryNamesFollowTheLanguage) {
  Launch();
  Localization::SetLanguage("de");
  OpenPageSelector(*this);
  EXPECT_THAT(TextsOn("Animals"), ElementsAre("Tiere"));
  EXPECT_THAT(TextsOn("Popular"), ElementsAre("Beliebt"));
  Tap("Popular");
  EXPECT_EQ(Title(), "Beliebt");

  // Goes through the built-in rows and not the fixture's, which name just a few categories.
  for (const PageInCategory& row : ContentTables::BuiltIn().ColoringPagesInCategory) {
    ASSERT_TRUE(Localization::HasTerm(row.category)) << row.category;
  }
}

TEST_F(Browsing, APhoneHasTwoColumnsAndATabletThree) {
  struct Case {
    glm::ivec2 screen;
    bool thirdTileIsInFirstRow;
    int thumbnailSize;
  };
  for (const Case& c : {Case{{1080, 1920}, false, 700}, Case{{720, 1680}, false, 480}, Case{{600, 800}, true, 350}}) {
    SetScreen(c.screen);
    Restart();
    OpenCategory(*this, "Animals");
    // Animals has three tiles, so the third shares the first one's row just when there are three
    // columns or more.
    EXPECT_EQ(ShownNode("fox").Position().y == ShownNode("owl").Position().y, c.thirdTileIsInFirstRow) << c.screen.x;
    EXPECT_EQ(Catalogue().ThumbnailSize(), c.thumbnailSize);
  }
}

}  // namespace
}  // namespace coloring
