/*
 * Compares the stamp tables with one another and with the drawn files. StampsOf gathers the stamps
 * of a scenario's sheets, and the scenario's sequence must hold the same ones in any order.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "art/picture.h"
#include "foundation/content/stamp_table.h"

namespace coloring::art {
namespace {

using namespace content;

std::vector<std::string_view> StampsOf(NameList sheetNames) {
  std::vector<std::string_view> names;
  for (const StampSheetRow& sheet : kStampSheets) {
    // A name that no sheet bears adds nothing, and the comparison of the sequence then shows the
    // gap.
    if (std::ranges::count(sheetNames, sheet.name)) names.insert(names.end(), sheet.stamps.begin(), sheet.stamps.end());
  }
  return names;
}

TEST(Stamps, EachSequenceListsTheStampsOfItsScenariosSheets) {
  constexpr std::array kCounts{218u, 38u, 218u};
  for (std::size_t i = 0; i < kCounts.size(); ++i) {
    const NameList sheets = kStampSheetScenarios[i].names;
    std::vector sequence(kStampSequenceScenarios[i].names.begin(), kStampSequenceScenarios[i].names.end());
    // Dividers stand between sheets, so three sheets need two. The erase also leaves only stamps
    // in the copy for the checks below.
    EXPECT_EQ(std::erase(sequence, kStampDivider), sheets.size() - 1);
    EXPECT_EQ(sequence.size(), kCounts[i]);
    EXPECT_THAT(sequence, testing::UnorderedElementsAreArray(StampsOf(sheets)));
  }
}

TEST(Stamps, EachHasAUniqueNameAndIsDrawnWholeInBothSizes) {
  // Starts with the divider, so that a stamp of the same name fails as a duplicate; in a sequence
  // it would be erased with the dividers.
  std::set<std::string_view> seen{kStampDivider};
  for (const StampSheetRow& sheet : kStampSheets) {
    for (const std::string_view name : sheet.stamps) {
      SCOPED_TRACE(name);
      EXPECT_TRUE(seen.insert(name).second);
      for (const auto& [folder, size] : {std::pair{"Stampsheet", 512}, {"StampsheetSmall", 128}}) {
        const Picture stamp(fmt::format("{}/Theme/{}/{}.png", folder, sheet.name, name));
        EXPECT_EQ(stamp.Width(), size);
        EXPECT_TRUE(stamp.HasClearRim());
        EXPECT_THAT(stamp.Coverage(), testing::AllOf(testing::Gt(0.08), testing::Lt(0.8))) << "empty, or a square tile";
      }
    }
  }
}

}  // namespace
}  // namespace coloring::art
