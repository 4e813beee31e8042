// A drawing's swatches as they are stored: "FF0000FF,FFFFFF80".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace coloring {

std::string FormatColorHistory(std::span<const Color32> colors);

// Skips an item that cannot be read, or that repeats a colour.
std::vector<Color32> ParseColorHistory(std::string_view text);

}  // namespace coloring
