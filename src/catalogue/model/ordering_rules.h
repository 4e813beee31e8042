// In which order categories stand, and which row of a scenario table a remote key picks.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "foundation/model/page_types.h"
#include "foundation/settings/content_tables.h"

namespace coloring {

// Daily first, then the other special categories, then the normal ones as they stood, and All last.
std::vector<CategoryModel*> InOverviewOrder(std::vector<CategoryModel*> categories);

// An unknown scenario falls back on scenario 1; a table without that one makes nothing popular.
std::span<const std::string> PopularPagesOf(const NamesByScenario& table, std::int64_t scenario);

// Null for a scenario that is not positive or not in the table.
template <class Sequence>
const Sequence* FindSequence(const std::map<int, Sequence>& table, std::int64_t scenario) {
  const auto found = table.find(static_cast<int>(scenario));
  return found != table.end() && found->first > 0 ? &found->second : nullptr;
}

}  // namespace coloring
