/*
 * Feeds the catalogue remote settings and checks which categories and pages it then shows, in what
 * order and with which pictures. The remote tests put the values in place first and then raise the
 * retrieval event by hand, since that event is what makes the catalogue rearrange itself. Results
 * are read from the tiles or from the catalogue's own lists.
 */
#include <set>

#include "foundation/remote/remote_settings.h"
#include "journeys/catalogue/catalogue_journey.h"
#include "support/log_capture.h"

namespace coloring {
namespace {

using enum ColoringPageCategoryType;
using testing::Not;

class Arrangement : public CatalogueJourney {
 protected:
  Arrangement() {
    // The numbers are the scenarios that the remote values select. Two rows are traps: no category
    // is called Nowhere, and the owl belongs to Animals, so its row for Sea must not rank it.
    tables.PopularColoringPages[2] = {"whale", "fox"};
    tables.CategorySequenceScenarios[3] = {"Sea", "Nowhere", "Animals"};
    tables.ColoringPageSequenceScenarios[4] = {{"fox", "Animals"}, {"owl", "Sea"}, {"lion", "Animals"}};
  }

  static void Retrieve() { RemoteSettings::OnRemoteSettingsRetrieved.Raise(false); }

  static std::vector<std::string> Names(const PageList& pages) {
    std::vector<std::string> names;
    for (const PagePtr& page : pages) names.push_back(page->Name);
    return names;
  }
};

TEST_F(Arrangement, ScenariosPickThePopularPagesAndOrderCategoriesAndPages) {
  SetRemoteValues(
      R"({"popularCategory_scenario": 2, "categorySequenceScenario": 3, "coloringPagesInCatetorySequenceScenario": 4})");
  Launch();
  LogCapture log;
  Retrieve();
  EXPECT_THAT(log.Warnings(), testing::Contains("CATEGORY SORTING NAME NOT FOUND BY NAME: -Nowhere- "));

  EXPECT_THAT(OverviewTiles(), ElementsAre("Popular", "Sea", "Animals", "Mandalas"));
  EXPECT_THAT(Names(Catalogue().GetSortedColoringPagesOfCategory(Popular)), ElementsAre("fox", "whale"));
  EXPECT_EQ(Page("owl")->Category->ThumbColoringPage, Page("fox"));
  // The fox and the lion follow their rows; the owl has none for Animals and comes last.
  OpenCategory(*this, "Animals");
  EXPECT_THAT(ShownTiles(), ElementsAre("fox", "lion", "owl"));
}

TEST_F(Arrangement, RemoteValuesChangeNothingOnceTheUserHasSeenThePages) {
  Launch();
  RemoteSettings::Settings().disable_PopularCategory = true;
  Retrieve();
  EXPECT_THAT(OverviewTiles(), ElementsAre("Mandalas", "Animals", "Sea"));

  OpenPageSelector(*this);
  Back();
  // Assigning a fresh value also takes back the switch above, so a returning Popular or a new
  // order would show here if the settings were still obeyed.
  RemoteSettings::Settings() = {.categorySequenceScenario = 3};
  Retrieve();
  EXPECT_THAT(OverviewTiles(), ElementsAre("Mandalas", "Animals", "Sea"));
}

TEST_F(Arrangement, WithSavedThumbnailsOffPagesShowTheirLineArtAndOpenAtOnce) {
  PutDrawing("whale21_03_02_10_00_00", kGreen, "2021-03-02 10:00:00");
  Launch();
  // Loads the green picture first, so that the switch has to work against one already in memory.
  Page("whale")->GetThumbnailImmediately();
  RemoteSettings::Settings().showSavedThumbsInCategories = false;
  Retrieve();

  OpenPageSelector(*this);
  EXPECT_THAT(TilePixel("Sea"), Not(IsNear(kGreen, 8)));
  Tap("Sea");
  WaitForSlides(*this);
  EXPECT_THAT(TilePixel("whale"), Not(IsNear(kGreen, 8)));
  Tap("whale");
  WaitForCanvas(*this);
  ColorAndGoHome();
  EXPECT_EQ(Page("whale")->SavedColoringPageThumbnail, nullptr);
}

TEST_F(Arrangement, AnAllCategoryStandsLastListsEveryPageAndObeysItsSwitch) {
  Launch();
  CategoryModel* all = Catalogue().CreateSpecialCategory(All);
  EXPECT_EQ(Catalogue().CategoriesIndex().back(), all);
  EXPECT_THAT(Catalogue().GetColoringPagesOfCategory(All), IsEmpty());
  EXPECT_EQ(Catalogue().GetNumberOfColoringPagesOfCategory("All", true), 6);

  RemoteSettings::Settings().disable_AllCategory = true;
  Retrieve();
  EXPECT_FALSE(all->IsVisible());
}

TEST_F(Arrangement, TheRandomPageIsAnyThatIsReleasedTheLastToo) {
  tables.ColoringPagesInBatch = {{"owl", 1}, {"fox", 3}};
  Launch();
  const auto drawAll = [] {
    std::set<std::string> names;
    // With even odds, 100 draws miss one of the four released pages less than once in a hundred
    // billion runs. The set sorts the names, hence the alphabetical expectations.
    for (int i = 0; i < 100; ++i) names.insert(Catalogue().GetRandomCleanColoringPage(NormalContent)->Name);
    return names;
  };
  EXPECT_EQ(Names(Catalogue().GetSortedColoringPagesOfCategory(NormalContent)).back(), "whale");
  EXPECT_THAT(drawAll(), ElementsAre("lion", "lotus", "radiance", "whale"));

  Pause();
  SkipHours(48);
  Resume();
  EXPECT_THAT(drawAll(), ElementsAre("lion", "lotus", "owl", "radiance", "whale"));
  EXPECT_EQ(Catalogue().GetRandomCleanColoringPage(Saved), nullptr);
}

}  // namespace
}  // namespace coloring
