#include "catalogue/model/release_rules.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/model/coloring_page_model.h"

namespace coloring {

DateTime BatchReleaseDate(std::string_view page, std::span<const PageInBatch> batches,
                          const std::map<int, int>& daysBeforeBatch, DateTime installTime) {
  const auto row = std::ranges::find(batches, page, &PageInBatch::page);
  if (batches.size() < 2 || row == batches.end()) return DateTime::MinValue();
  const auto days = daysBeforeBatch.find(row->batch);
  if (days == daysBeforeBatch.end()) {
    Log::Error("Batch {} of page {} has no release day", row->batch, page);
    return DateTime::MinValue();
  }
  return installTime.AddDays(days->second);
}

bool IsAnyReleasedAt(std::span<const PagePtr> pages, DateTime time) {
  return std::ranges::find(pages, time, &ColoringPageModel::ReleaseTime) != pages.end();
}

PagePtr NextDailyPage(std::span<const PagePtr> dailyPages) {
  const auto last =
      std::ranges::find(dailyPages.rbegin(), dailyPages.rend(), DateTime::MinValue(), &ColoringPageModel::ReleaseTime);
  return last == dailyPages.rend() ? nullptr : *last;
}

}  // namespace coloring
