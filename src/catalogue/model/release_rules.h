// When a page that is held back comes out: a batch some days after the install, a daily page on a day the app is used.
#pragma once

#include <span>
#include <string_view>

#include "foundation/helpers/date_time.h"
#include "foundation/model/page_types.h"
#include "foundation/settings/content_tables.h"

namespace coloring {

// The minimum date for a page that is in no batch. A table of a single page batches nothing.
DateTime BatchReleaseDate(std::string_view page, std::span<const PageInBatch> batches,
                          const std::map<int, int>& daysBeforeBatch, DateTime installTime);

bool IsAnyReleasedAt(std::span<const PagePtr> pages, DateTime time);

// The last one that has no release time, so the table is used up from its end. Null when all are out.
PagePtr NextDailyPage(std::span<const PagePtr> dailyPages);

}  // namespace coloring
