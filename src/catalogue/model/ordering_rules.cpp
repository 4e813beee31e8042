/*
 * Sorts categories by a fixed ranking of their kinds, and picks a table row with row 1 as the
 * fallback.
 */
#include "catalogue/model/ordering_rules.h"

#include <algorithm>
#include <array>

#include "foundation/model/category_model.h"

namespace coloring {

std::vector<CategoryModel*> InOverviewOrder(std::vector<CategoryModel*> categories) {
  using enum ColoringPageCategoryType;
  constexpr std::array kOrder{Daily, New, OwnDesign, Popular, Saved, EmptyPage, SingleList, NormalContent, All};
  // The key is the kind's place in kOrder: Daily gives 0, Saved 4. A kind that is not listed there
  // would sort last.
  std::ranges::stable_sort(categories, {}, [&kOrder](const CategoryModel* category) {
    return std::ranges::find(kOrder, category->IndexCatType);
  });
  return categories;
}

std::span<const std::string> PopularPagesOf(const NamesByScenario& table, std::int64_t scenario) {
  const auto fallback = table.find(1);
  if (fallback == table.end()) return {};
  const auto chosen = table.find(static_cast<int>(scenario));
  return (chosen == table.end() ? fallback : chosen)->second;
}

}  // namespace coloring
