/*
 * Checks how a promotion is picked from a list of names and when one is due, given plain counters
 * and remotely defined limits.
 */
#include "ui/popups/promo_rules.h"

#include <gmock/gmock.h>

#include <set>

namespace coloring {
namespace {

TEST(PromoRules, TheFirstAvailableEntryIsChosenUnlessAnUnknownNameComesFirst) {
  const auto choose = [](const std::vector<std::string>& entries) {
    return ChoosePromo(entries, [](PopupType type) { return type == PopupType::Review; });
  };
  // A known but unavailable name is passed over, as is "none", while an unknown one ends the
  // search. Case counts, so "review" below is unknown and hides the valid entry after it.
  EXPECT_EQ(choose({"SpecificApp", "none", "Review"}), PopupType::Review);
  EXPECT_EQ(choose({"review", "Review"}), std::nullopt);
  EXPECT_EQ(choose({"SpecificApp"}), std::nullopt);
  EXPECT_EQ(choose({""}), std::nullopt);
}

TEST(PromoRules, AnyEntryOfAListMayComeFirst) {
  const RunStorage run;
  std::set<std::string> firsts;
  // If the three names are equally likely to lead, 50 draws miss one of them only about five times
  // in a billion.
  for (int i = 0; i < 50; ++i) firsts.insert(ShuffledEntries("Review, SpecificApp ,OtherApps").front());
  EXPECT_THAT(firsts, testing::UnorderedElementsAre("Review", "SpecificApp", "OtherApps"));
}

TEST(PromoRules, BothGapsMustBeExceeded) {
  const RemoteDefinitions remote;
  // The comparison is strict: under the default limits 60 and 120 still fail, while 61 and 121
  // together pass.
  EXPECT_FALSE(IsPromoDue(PromoMoment::AppClose, {60, 500}, remote));
  EXPECT_FALSE(IsPromoDue(PromoMoment::AppClose, {500, 120}, remote));
  EXPECT_TRUE(IsPromoDue(PromoMoment::AppClose, {61, 121}, remote));
}

TEST(PromoRules, TheStartPromotionFollowsItsDelayAndFrequency) {
  const auto startsThatOffer = [](std::int64_t frequency) {
    const RemoteDefinitions remote{.start_delay = 2, .start_freq = frequency};
    std::vector<int> starts;
    for (int start = 1; start <= 8; ++start) {
      if (IsPromoDue(PromoMoment::AppStart, {500, 500, start}, remote)) starts.push_back(start);
    }
    return starts;
  };
  // With a delay of 2 the first offer comes at start 3, then at every second start; a frequency of
  // 0 or less means no offers.
  EXPECT_THAT(startsThatOffer(2), testing::ElementsAre(3, 5, 7));
  EXPECT_THAT(startsThatOffer(0), testing::IsEmpty());
  EXPECT_THAT(startsThatOffer(-1), testing::IsEmpty());
}

}  // namespace
}  // namespace coloring
