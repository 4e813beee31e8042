// Changes the size of a picture: by the average of the covered pixels when shrinking, bilinear when growing.
#pragma once

#include "engine/gfx/bitmap.h"

namespace coloring {

// For Alpha8, RGB24 and RGBA32.
Bitmap Resample(const Bitmap& source, glm::ivec2 size);

}  // namespace coloring
