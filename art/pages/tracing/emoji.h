// Redraws a flat-coloured emoji as line art: a line wherever its colour changes.
#pragma once

#include <string_view>

#include "pages/drawing/figure.h"

namespace coloring::art {

// What becomes of small dark patches: a creature's are its pupils, but a car's are tyres to colour.
enum class DarkSpots { Inked, Outlined };

Figure TraceEmoji(std::string_view name, DarkSpots darkSpots);

}  // namespace coloring::art
