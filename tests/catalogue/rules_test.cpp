/*
 * Checks the catalogue's rules for when a page is released and in what order categories and
 * popular pages appear, on small tables built in place.
 */
#include <gmock/gmock.h>

#include "catalogue/model/ordering_rules.h"
#include "catalogue/model/release_rules.h"
#include "foundation/model/category_model.h"

namespace coloring {
namespace {

using testing::ElementsAre;

TEST(ReleaseRules, ABatchedPageComesOutItsDaysAfterTheInstall) {
  constexpr DateTime kInstall{2021, 3, 5, 14, 7, 9};
  const std::vector<PageInBatch> batches{{"owl", 1}, {"fox", 4}, {"cat", 9}};
  const std::map<int, int> days{{1, 2}, {4, 12}};

  // Batch 4 waits 12 days: 5 March becomes 17 March, and the time of day is kept.
  EXPECT_EQ(BatchReleaseDate("fox", batches, days, kInstall), DateTime(2021, 3, 17, 14, 7, 9));
  EXPECT_EQ(BatchReleaseDate("lion", batches, days, kInstall), DateTime::MinValue());
  EXPECT_EQ(BatchReleaseDate("cat", batches, days, kInstall), DateTime::MinValue()) << "a batch without days";
  // Batch 1 with its 2 days would make 7 March, but a list of a single page yields no date.
  EXPECT_EQ(BatchReleaseDate("owl", std::span(batches).first(1), days, kInstall), DateTime::MinValue());
}

TEST(OrderingRules, SpecialCategoriesGoAheadWithDailyFirstAndAllLast) {
  using enum ColoringPageCategoryType;
  CategoryModel all("All", All), b("B", NormalContent), popular("Popular", Popular), a("A", NormalContent),
      daily("Daily", Daily);
  // The normal categories keep the order they came in, b before a, and are not sorted by name.
  EXPECT_THAT(InOverviewOrder({&all, &b, &popular, &a, &daily}), ElementsAre(&daily, &popular, &b, &a, &all));
}

TEST(OrderingRules, AnUnknownScenarioFallsBackOrChangesNothing) {
  NamesByScenario table{{-1, {"cat"}}, {1, {"owl"}}, {2, {"fox"}}};
  EXPECT_EQ(PopularPagesOf(table, 2).front(), "fox");
  // Scenario 7 falls back to scenario 1, not to the entry under -1.
  EXPECT_EQ(PopularPagesOf(table, 7).front(), "owl");
  EXPECT_EQ(FindSequence(table, 2), &table[2]);
  // The table does have a key -1, yet it is not accepted as a scenario.
  for (const int scenario : {-1, 0, 7}) EXPECT_EQ(FindSequence(table, scenario), nullptr) << scenario;

  table.erase(1);
  // Without scenario 1 the result is empty, even though scenario 2 is still in the table.
  EXPECT_TRUE(PopularPagesOf(table, 2).empty());
}

}  // namespace
}  // namespace coloring
