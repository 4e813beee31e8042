/*
 * Adds token outlines to the current path, which `FillToken` then paints. All but the dot are
 * plotted in a unit circle under a temporary transform. Cairo transforms points as they are added
 * and keeps the path out of its saved state, so the outline stays put when the transform is
 * restored.
 */
#include "common/tokens.h"

#include "common/image.h"

namespace coloring::art {
namespace {

void MapUnitCircleTo(cairo_t* cr, Spot spot) {
  cairo_translate(cr, spot.x, spot.y);
  cairo_scale(cr, spot.radius, spot.radius);
  // Without this, a token that opens with a line or an arc would be joined to whatever the path
  // already holds.
  cairo_new_sub_path(cr);
}

}  // namespace

void DotToken(cairo_t* cr, Spot spot) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, spot.x, spot.y, spot.radius, 0, kFullTurn);
}

void HeartToken(cairo_t* cr, Spot spot) {
  const SavedState saved(cr);
  MapUnitCircleTo(cr, spot);
  cairo_move_to(cr, 0, 0.92);
  cairo_curve_to(cr, -0.4, 0.6, -1, 0.2, -1, -0.34);
  cairo_curve_to(cr, -1, -0.95, -0.22, -1.08, 0, -0.5);
  cairo_curve_to(cr, 0.22, -1.08, 1, -0.95, 1, -0.34);
  cairo_curve_to(cr, 1, 0.2, 0.4, 0.6, 0, 0.92);
  cairo_close_path(cr);
}

void StarToken(cairo_t* cr, Spot spot) {
  const SavedState saved(cr);
  MapUnitCircleTo(cr, spot);
  cairo_translate(cr, 0, 0.07);  // One point up and two down would otherwise sit high.
  // Corners alternate between radius 1.04 and 0.52, a tenth of a turn apart.
  for (int corner = 0; corner < 10; ++corner) {
    cairo_line_to(cr, 0, corner % 2 == 0 ? -1.04 : -0.52);
    cairo_rotate(cr, kFullTurn / 10);
  }
  cairo_close_path(cr);
}

void SparkleToken(cairo_t* cr, Spot spot) {
  const SavedState saved(cr);
  MapUnitCircleTo(cr, spot);
  cairo_move_to(cr, 0, -1);
  // After a quarter turn, the old end (1, 0) is the new (0, -1), where the next curve starts.
  for (int ray = 0; ray < 4; ++ray) {
    cairo_curve_to(cr, 0.14, -0.35, 0.35, -0.14, 1, 0);
    cairo_rotate(cr, kFullTurn / 4);
  }
  cairo_close_path(cr);
}

void BlossomToken(cairo_t* cr, Spot spot) {
  constexpr int kPetals = 6;
  const SavedState saved(cr);
  MapUnitCircleTo(cr, spot);
  for (int petal = 0; petal < kPetals; ++petal) {
    // The arc spans 240 degrees and ends 30 degrees past the petal's axis, just where the next
    // petal begins.
    cairo_arc(cr, 0, -0.66, 0.33, -kFullTurn * 7 / 12, kFullTurn / 12);
    cairo_rotate(cr, kFullTurn / kPetals);
  }
  cairo_close_path(cr);
}

void FillToken(cairo_t* cr, Token token, Spot spot, Color color) {
  token(cr, spot);
  SetColor(cr, color);
  cairo_fill(cr);
}

}  // namespace coloring::art
