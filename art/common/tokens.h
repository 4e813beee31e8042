// Small decorative shapes. Each adds a closed outline to the path, upright and filling the circle given.
#pragma once

#include <cairo.h>

#include <numbers>

#include "common/color.h"

namespace coloring::art {

inline constexpr double kFullTurn = 2 * std::numbers::pi;

struct Spot {
  double x, y, radius;
};

using Token = void (*)(cairo_t*, Spot);

void DotToken(cairo_t* cr, Spot spot);
void HeartToken(cairo_t* cr, Spot spot);
void StarToken(cairo_t* cr, Spot spot);
void SparkleToken(cairo_t* cr, Spot spot);
void BlossomToken(cairo_t* cr, Spot spot);

void FillToken(cairo_t* cr, Token token, Spot spot, Color color);

}  // namespace coloring::art
