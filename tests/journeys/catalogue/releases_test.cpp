/*
 * Moves the clock and checks which pages have come out, which are marked as new and what date they
 * carry. Batches open a fixed time after the first launch, while daily pages depend on the days on
 * which the app is used. Time passes while the app is paused or between two starts, and the resume
 * or the start then brings the catalogue up to date.
 */
#include "foundation/settings/preference_keys.h"
#include "foundation/settings/settings_theme.h"
#include "journeys/catalogue/catalogue_journey.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

using testing::Contains;
using testing::Not;

class Releases : public CatalogueJourney {
 protected:
  void ComeBackAfter(double hours) {
    Pause();
    SkipHours(hours);
    Resume();
    WaitForSlides(*this);
  }

  static std::string StoredDate(std::string_view page) { return Preferences::Get().GetString(pref::DailyDate(page)); }
};

TEST_F(Releases, ABatchComesOutOnItsDayAndIsNewForFiveMore) {
  tables.ColoringPagesInBatch = {{"owl", 1}, {"fox", 3}};
  Launch();
  OpenCategory(*this, "Animals");
  EXPECT_EQ(Page("owl")->Category->ThumbColoringPage, Page("lion"));

  // The owl's batch opens at 48 hours: at 47.9 it is hidden, and 0.1 more brings it out. Five days
  // on, at 168 hours, its badge is gone and the fox is out with one.
  ComeBackAfter(47.9);
  EXPECT_THAT(ShownTiles(), ElementsAre("lion"));
  ComeBackAfter(0.1);
  EXPECT_THAT(ShownTiles(), ElementsAre("owl", "lion"));
  EXPECT_THAT(TextsOn("owl"), ElementsAre("New"));
  EXPECT_THAT(TextsOn("lion"), IsEmpty());

  ComeBackAfter(5 * 24);
  EXPECT_THAT(TextsOn("owl"), IsEmpty());
  EXPECT_THAT(TextsOn("fox"), ElementsAre("New"));

  Restart();
  OpenCategory(*this, "Animals");
  EXPECT_THAT(ShownTiles(), ElementsAre("owl", "lion", "fox"));
}

TEST_F(Releases, TheNewCategoryIsThereOnlyWhileSomethingIsNew) {
  tables.ColoringPagesInBatch = {{"fox", 1}, {"whale", 5}};
  Launch();
  CategoryModel& newPages = *Catalogue().CreateSpecialCategory(ColoringPageCategoryType::New);
  ComeBackAfter(1);
  EXPECT_FALSE(newPages.IsVisible());
  ComeBackAfter(48);
  EXPECT_TRUE(newPages.IsVisible());
  EXPECT_EQ(newPages.ThumbColoringPage, Page("fox"));

  OpenPageSelector(*this);
  Catalogue().OpenCategory(&newPages);
  // At 193 hours no page is new, so the category vanishes while it is open and the user must land
  // on the overview.
  ComeBackAfter(6 * 24);
  EXPECT_FALSE(newPages.IsVisible());
  EXPECT_EQ(Title(), "Pages");
}

TEST_F(Releases, OneDailyPageComesOutOnEachDayThatTheAppIsUsed) {
  tables.DailyPages = {"rose", "cat", "panda"};
  Launch();
  Restart();
  EXPECT_EQ(OverviewTiles().front(), "Daily");
  OpenCategory(*this, "Daily");
  EXPECT_THAT(ShownTiles(), ElementsAre("panda"));
  EXPECT_THAT(TextsOn("panda"), ElementsAre("March 5  2021", "New"));

  ComeBackAfter(4 * 24);
  // Pages come out from the end of the list, so the cat follows the panda. Four days away bring
  // one page and not four, dated the day of the return.
  EXPECT_EQ(StoredDate("cat"), "2021-03-09");
  EXPECT_THAT(TextsOn("cat"), Contains("March 9  2021"));
  Back();
  Back();
  OpenCategory(*this, "Daily");
  EXPECT_THAT(TextsOn("panda"), ElementsAre("March 5  2021"));

  device.language = "de";
  Restart();
  OpenCategory(*this, "Daily");
  EXPECT_THAT(ShownTiles(), ElementsAre("cat", "panda"));
  EXPECT_THAT(TextsOn("panda"), ElementsAre("5. März  2021"));
}

TEST_F(Releases, AStoredDateThatIsNoneCountsAsToday) {
  tables.DailyPages = {"rose", "cat"};
  Launch();
  // Month 13 is no date, so the next start gives the cat its own day. That takes the day's turn,
  // and the rose stays hidden.
  Preferences::Get().SetString(pref::DailyDate("cat"), "2021-13-01");
  SkipHours(24);
  Restart();
  EXPECT_EQ(StoredDate("cat"), "2021-03-06");
  EXPECT_FALSE(Page("rose")->IsVisible());
}

TEST_F(Releases, TheDailyCategoryIsHiddenOnceAllAreOutUntilTheRemoteSettingsCome) {
  tables.DailyPages = {"rose"};
  Launch();
  Quit();
  // Launch is not used, as its wait could run past the moment wanted here: the catalogue exists,
  // but the remote settings have not come.
  Start();
  SettingsTheme::ReplaceTables(tables);
  WaitUntil([] { return Scene::IsLoaded("_MainScene") && !Catalogue().CategoriesIndex().empty(); });
  EXPECT_THAT(OverviewTiles(), Not(Contains("Daily")));
  Wait(1);
  EXPECT_THAT(OverviewTiles(), Contains("Daily"));
}

TEST_F(Releases, ABetaBuildReleasesAPageAtEveryResumeAndShowsWhen) {
  tables.DailyPages = {"rose", "cat", "panda"};
  device.appVersion = "1.55";
  Launch();
  ComeBackAfter(1);
  OpenCategory(*this, "Daily");
  EXPECT_THAT(ShownTiles(), ElementsAre("cat", "panda"));
  // The text is matched up to the minutes, since the seconds depend on how long the steps took.
  EXPECT_THAT(TextsOn("cat"), Contains(testing::StartsWith("03/05/2021 15:07:")));
}

}  // namespace
}  // namespace coloring
