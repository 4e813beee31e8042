// Turns figures into pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "common/color.h"
#include "pages/drawing/figure.h"

namespace coloring::art {

struct Inks {
  Color line = kBlack;
  Color paper = kWhite;
};

void Paint(cairo_t* cr, const Mark& mark, const Inks& inks);

// The alpha of a page's lines, with every gap that is too small to colour inked in.
std::vector<std::uint8_t> PrintPage(const Figure& figure);

}  // namespace coloring::art
