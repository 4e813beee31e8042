/*
 * Builds the default content tables from the constants compiled into the app, copying each name
 * into a string that the result owns.
 */
#include "foundation/settings/content_tables.h"

#include "foundation/content/page_table.h"
#include "foundation/content/stamp_table.h"

namespace coloring {
namespace {

std::vector<std::string> Names(content::NameList names) { return {names.begin(), names.end()}; }

NamesByScenario Scenarios(std::span<const content::StampScenarioRow> rows) {
  NamesByScenario scenarios;
  // If a scenario number occurs twice, the later row replaces the earlier one.
  for (const auto& [scenario, names] : rows) scenarios[scenario] = Names(names);
  return scenarios;
}

}  // namespace

ContentTables ContentTables::BuiltIn() {
  ContentTables tables{
      .PopularColoringPages = {{1, Names(content::kPopularPages)}},
      .DaysBeforeReleaseBatchOffColoringPages = {{1, 2}, {2, 4}, {3, 7}, {4, 12}, {5, 18}},
      .StampSheetScenarios = Scenarios(content::kStampSheetScenarios),
      .IndividualStampSequenceScenarios = Scenarios(content::kStampSequenceScenarios),
  };
  // Entries keep the order of kPages, and nothing removes duplicates: a page listed under two
  // categories gets two entries.
  for (const auto& [page, category] : content::kPages) {
    tables.ColoringPagesInCategory.push_back({std::string(page), std::string(category)});
  }
  for (const auto& [page, batch] : content::kPageBatches) {
    tables.ColoringPagesInBatch.push_back({std::string(page), batch});
  }
  return tables;
}

}  // namespace coloring
