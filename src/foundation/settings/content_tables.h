// Which pages and stamps the app offers, in which order, and from when. A scenario is a number that a remote key picks.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace coloring {

struct PageInCategory {
  std::string page;
  std::string category;
};

struct PageInBatch {
  std::string page;
  int batch = 0;
};

using NamesByScenario = std::map<int, std::vector<std::string>>;

struct ContentTables {
  std::vector<PageInCategory> ColoringPagesInCategory;
  NamesByScenario PopularColoringPages;
  std::vector<std::string> DailyPages;
  std::map<int, std::vector<PageInCategory>> ColoringPageSequenceScenarios;
  NamesByScenario CategorySequenceScenarios;
  std::vector<PageInBatch> ColoringPagesInBatch;
  std::map<int, int> DaysBeforeReleaseBatchOffColoringPages;
  NamesByScenario StampSheetScenarios;
  NamesByScenario IndividualStampSequenceScenarios;

  // The tables of the art that ships with the app.
  static ContentTables BuiltIn();
};

}  // namespace coloring
