// The outline of a fill area, in the two forms that draw it. In drawing pixels.
#pragma once

#include "canvas/pixels/pixel_mask.h"

namespace coloring {

// The region, reaching up to two pixels under the lines around it, so that the smooth line hides its stepped edge. The
// second pixel is taken only from the lines' cores: a thin line must not be crossed.
PixelMask TuckedUnderLines(const PixelMask& region, const PixelMask& lines, const PixelMask& lineCores);

// Alpha8 over `bounds`: opaque on the runs.
Bitmap ShapeBitmap(std::span<const PixelRun> runs, PixelRect bounds);

// A few rectangles that cover the runs (sorted by row) closely and do not overlap. A ring would otherwise cost as much
// to draw as the whole disc.
std::vector<PixelRect> TightCover(std::span<const PixelRun> runs);

}  // namespace coloring
