// The palette's colours: ten families of nineteen shades.
#pragma once

#include <vector>

#include "ui/palette/color_models.h"

namespace coloring {

std::vector<PrimaryColorModel> ColorFamilies();

}  // namespace coloring
