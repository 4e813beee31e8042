/*
 * Crops a sprite by narrowing its region, on a copy, and builds a daily title from localized
 * texts.
 */
#include "catalogue/views/tile_content.h"

#include <algorithm>

#include "engine/text/localization.h"
#include "foundation/helpers/strings.h"

namespace coloring {

Sprite CenterSquare(Sprite sprite) {
  const glm::vec2 size = sprite.Size();
  if (size.x == size.y) return sprite;
  const glm::vec2 square(std::min(size.x, size.y));
  // For a region of 300 by 500 the square is 300 wide and starts 100 further along y.
  sprite.region = Rect::FromSize(sprite.Region().Center() - square / 2.f, square);
  return sprite;
}

std::string DailyTitle(DateTime releaseTime) {
  const std::vector<std::string> months = Split(Localization::Text("Date_months"), ',');
  // September takes entry 8. A list without exactly twelve entries is not indexed; the date's own
  // month name is used instead.
  const std::string month = months.size() == 12 ? months[releaseTime.Month() - 1] : releaseTime.ToString("MMMM");
  const std::string pattern = Localization::Text("Date_month_day");
  return ReplaceAll(ReplaceAll(pattern, "{month}", month), "{day}", releaseTime.ToString("d")) +
         releaseTime.ToString("  yyyy");
}

}  // namespace coloring
