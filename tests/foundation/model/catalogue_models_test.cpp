/*
 * Release times, page counts, remote switches and progress decide what a catalogue tile shows. The
 * first two tests link bare scene nodes to a page or category and read visibility from the node
 * itself. The others go through the fixture's catalogue, whose Add fills the category and whose
 * percentageFinished sets the user's progress. Settings and progress are changed first, and the
 * category is then asked again.
 */
#include "foundation/storage/storage_test.h"

namespace coloring {
namespace {

using enum ColoringPageCategoryType;

using CatalogueModels = StorageTest;

TEST_F(CatalogueModels, TheReleaseTimeDecidesWhetherAnEntryIsVisibleAndNew) {
  constexpr double kDay = 24 * 3600;
  struct Case {
    ColoringPageCategoryType category;
    std::optional<double> secondsAgo;
    bool isVisible, isNew;
  };
  // An unset time shows normal content but hides a daily page, and -1 puts the release a second
  // into the future: hidden, yet already new. Exactly 5 days still counts as new and one second
  // more does not, so the clock must not move between setting the time and asking.
  for (const Case& c : std::initializer_list<Case>{{NormalContent, {}, true, false},
                                                   {Daily, {}, false, false},
                                                   {NormalContent, 0, true, true},
                                                   {NormalContent, -1, false, true},
                                                   {NormalContent, 5 * kDay, true, true},
                                                   {NormalContent, 5 * kDay + 1, true, false},
                                                   {Daily, kDay + 1, true, false},
                                                   {Saved, 0, true, false}}) {
    // No row uses -2, so in the trace it marks an unset time.
    SCOPED_TRACE(fmt::format("{} {}", NameOf(c.category), c.secondsAgo.value_or(-2)));
    CategoryModel category("Any", c.category);
    ColoringPageModel page("owl", &category, ColoringPageTypes::CleanColoringPage);
    Node& tile = Scene::Root().AddChild("Tile");
    page.AddLinkedUIInstance(tile);
    if (c.secondsAgo) page.SetReleaseTime(DateTime::Now().AddSeconds(-*c.secondsAgo));
    EXPECT_EQ(tile.IsActiveSelf(), c.isVisible);
    EXPECT_EQ(page.IsNew(), c.isNew);
  }
}

TEST_F(CatalogueModels, ACategoryStaysHiddenWhileItIsEmptyOrSwitchedOff) {
  CategoryModel popular("Popular", Popular);
  popular.OverviewTile = Scene::Root().AddChild("Tile");
  const auto shows = [&] {
    popular.SetPreferredVisibility(true);
    return popular.OverviewTile->IsActiveSelf();
  };
  EXPECT_FALSE(shows());
  catalogue.Add("lotus", ColoringPageTypes::CleanColoringPage, &popular);
  EXPECT_TRUE(shows());
  RemoteSettings::Settings().disable_PopularCategory = true;
  EXPECT_FALSE(shows());
}

TEST_F(CatalogueModels, OnlyAFinishedCategoryShowsTheUsersDrawing) {
  CategoryModel category("Mandalas", NormalContent);
  const PagePtr page = catalogue.Add("lotus", ColoringPageTypes::CleanColoringPage, &category);
  page->SavedColoringPageThumbnail = SaveOwl(kRed);

  // Nearly finished is not rounded up, so the red of the drawing must stay off the thumbnail.
  catalogue.percentageFinished = 99.8f;
  category.SetColoringPageAsThumbnail(page);
  EXPECT_THAT(Middle(category.Thumbnail().texture), testing::Not(IsNear(kRed, 8)));
  catalogue.percentageFinished = 100;
  category.UpdateOriginalCategoryThumbIfCategoryFinished();
  EXPECT_THAT(Middle(category.Thumbnail().texture), IsNear(kRed, 8));
}

}  // namespace
}  // namespace coloring
