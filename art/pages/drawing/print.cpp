#include "pages/drawing/print.h"

#include <algorithm>

#include "common/image.h"
#include "pages/drawing/regions.h"

namespace coloring::art {
namespace {

// A fill stops at an alpha above 150, and this is the highest that the file does not round up to such a one.
constexpr int kLineAlpha = 144;
constexpr int kSmallestGap = 40;

void InkSpecks(std::vector<std::uint8_t>& alpha) {
  std::vector<std::uint32_t> isLine(alpha.size());
  std::ranges::transform(alpha, isLine.begin(), [](int value) { return value > kLineAlpha; });
  const RegionMap map = FindRegions(isLine, kPageSize);
  for (int pixel = kPageSize + 1; pixel < std::ssize(alpha) - kPageSize - 1; ++pixel) {
    if (isLine[pixel] || map.regions[map.regionAt[pixel]].area >= kSmallestGap) continue;
    // The neighbours too, or the speck's soft edge would remain as a pale ring.
    for (const int row : {-kPageSize, 0, kPageSize}) std::fill_n(alpha.begin() + pixel + row - 1, 3, 255);
  }
}

}  // namespace

void Paint(cairo_t* cr, const Mark& mark, const Inks& inks) {
  using enum Mark::Kind;
  if (mark.kind == EndClip) cairo_restore(cr);
  for (const Point point : mark.path) cairo_line_to(cr, point.x, point.y);
  if (mark.kind != Line) cairo_close_path(cr);
  if (mark.kind == BeginClip) {
    cairo_save(cr);
    return cairo_clip(cr);
  }
  if (mark.kind != Line && mark.kind != EndClip) {
    SetColor(cr, mark.kind == Solid ? inks.line : inks.paper);
    cairo_fill_preserve(cr);
  }
  SetColor(cr, mark.kind == Blank ? inks.paper : inks.line);
  cairo_set_line_width(cr, mark.pen);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

std::vector<std::uint8_t> PrintPage(const Figure& figure) {
  // White on nothing, so that any colour channel is the lines' alpha.
  const Image image(kPageSize, kPageSize);
  cairo_translate(image.Context(), kPageSize / 2.0, kPageSize / 2.0);
  for (const Mark& mark : figure.Marks()) Paint(image.Context(), mark, {.line = kWhite, .paper = kBlack});

  std::vector<std::uint8_t> alpha(image.Pixels().size());
  std::ranges::transform(image.Pixels(), alpha.begin(), [](std::uint32_t pixel) { return pixel & 0xFF; });
  InkSpecks(alpha);
  return alpha;
}

}  // namespace coloring::art
