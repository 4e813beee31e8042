// A flower of layered petals: in full colour for the splash, and still being drawn for the own-design category.
#include <array>

#include "common/png.h"
#include "common/svg.h"
#include "common/tokens.h"
#include "pictures/pictures.h"

namespace coloring::art {
namespace {

constexpr int kSize = 512;
constexpr Color kSky = Rgb(0x7CCDEB);
constexpr Color kPeach = Rgb(0xFFD9A8);

// Lengths are shares of the flower's radius, since DrawFlower scales the context by it.
struct Whorl {
  double reach, halfWidth;
  double turn;  // In petals.
  Color color, inlayColor;
};

constexpr int kPetals = 8;
constexpr auto kWhorls = std::to_array<Whorl>({
    {0.98, 0.30, 0.5, kTeal, kSky},
    {0.98, 0.30, 0, kViolet, kSky},
    {0.70, 0.25, 0.5, kAccent, kPeach},
    {0.46, 0.17, 0, kSun, kWhite},
});

// Traces a petal that points up from the origin, leaving the path for the caller to paint. The
// curves stay inside their control points: the widest place is about 0.79 of `halfWidth` from the
// axis, so 0.30 gives roughly 0.24.
void Petal(cairo_t* cr, double base, double tip, double halfWidth) {
  const double belly = base + 0.62 * (tip - base);
  const double shoulder = base + 0.85 * (tip - base);
  cairo_move_to(cr, 0, -base);
  cairo_curve_to(cr, -halfWidth * 1.5, -belly, -halfWidth * 0.5, -shoulder, 0, -tip);
  cairo_curve_to(cr, halfWidth * 0.5, -shoulder, halfWidth * 1.5, -belly, 0, -base);
  cairo_close_path(cr);
}

void FillAndInk(cairo_t* cr, Color color) {
  SetColor(cr, color);
  // Preserving the path lets the stroke reuse it; the stroke then clears it, so the next shape
  // starts afresh.
  cairo_fill_preserve(cr);
  SetColor(cr, kInk);
  cairo_stroke(cr);
}

// Colours the first `coloredPetals` of each whorl, counting anticlockwise from the top.
void DrawFlower(cairo_t* cr, Spot spot, int coloredPetals) {
  const SavedState saved(cr);
  cairo_translate(cr, spot.x, spot.y);
  cairo_scale(cr, spot.radius, spot.radius);
  cairo_set_line_width(cr, 0.022);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Whorls are painted from the outside in, because each later one must lie over the petals before
  // it.
  for (const Whorl& whorl : kWhorls) {
    for (int petal = 0; petal < kPetals; ++petal) {
      // Undoes the rotation after each petal; otherwise the angles would add up.
      const SavedState turned(cr);
      const bool colored = petal < coloredPetals;
      // A negative angle turns anticlockwise here, as y points down. A turn of 0.5 is 22.5
      // degrees, which sets a whorl in the gaps of its neighbour.
      cairo_rotate(cr, -(petal + whorl.turn) * kFullTurn / kPetals);
      Petal(cr, 0.1 * whorl.reach, whorl.reach, whorl.halfWidth);
      FillAndInk(cr, colored ? whorl.color : kWhite);
      Petal(cr, 0.56 * whorl.reach, 0.85 * whorl.reach, 0.3 * whorl.halfWidth);
      FillAndInk(cr, colored ? whorl.inlayColor : kWhite);
    }
  }
  // The disc hides the petals' inner ends, which lie at most 0.098 from the middle.
  DotToken(cr, {0, 0, 0.16});
  FillAndInk(cr, kTeal);
  DotToken(cr, {0, 0, 0.07});
  FillAndInk(cr, kWhite);
}

}  // namespace

void DrawEmblems(const std::filesystem::path& resourceDir) {
  constexpr double kCentre = kSize / 2.0;

  const Image splash(kSize, kSize);
  DrawFlower(splash.Context(), {kCentre, kCentre, 250}, kPetals);
  WritePng(splash, resourceDir / "Pictures/splash.png");

  const Image design(kSize, kSize);
  DrawFlower(design.Context(), {kCentre, kCentre, 236}, kPetals / 2);
  Svg::FromFile(EmojiFile("pencil2")).Draw(design.Context(), {290, 150, 220, 220});
  WritePng(design, resourceDir / "Pictures/my_design.png");
}

}  // namespace coloring::art
