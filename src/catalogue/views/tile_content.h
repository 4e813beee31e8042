// What tiles make of a page's picture and of its release date.
#pragma once

#include <string>

#include "engine/gfx/sprite.h"
#include "foundation/helpers/date_time.h"

namespace coloring {

// A drawing has the canvas's shape, with its page in the middle; cut like this it is as large as the pages beside it.
Sprite CenterSquare(Sprite sprite);

// "September 10  2020", with the month and day as the current language writes them.
std::string DailyTitle(DateTime releaseTime);

}  // namespace coloring
