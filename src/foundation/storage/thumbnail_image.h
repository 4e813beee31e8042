// Makes the small, block-compressed pictures that tiles show. For any thread.
#pragma once

#include "engine/gfx/bitmap.h"

namespace coloring {

// Opaque, and in the picture's proportions. Inverting is for line art, which has its lines in the alpha alone;
// anything else that is transparent is shown on white.
Bitmap MakeThumbnail(const Bitmap& picture, int width, bool invertColors);

// Dark grey lines on white, as RGB.
Bitmap InvertColorsCleanColoringPage(const Bitmap& lineArt);

// The content of a cache file.
Bytes EncodeThumbnail(Bitmap thumbnail);

}  // namespace coloring
