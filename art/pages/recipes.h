// What each page shows.
#pragma once

#include <string_view>

#include "pages/drawing/figure.h"

namespace coloring::art {

// Throws if there is no such page.
Figure ComposePage(std::string_view name);

}  // namespace coloring::art
