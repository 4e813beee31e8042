/*
 * Paints two coloured mandalas from lists of layers, each a figure with its own cycle of colours.
 * Layers go onto the image in list order, so the outer rings come first and the middle last. The
 * figures stay in page coordinates around the centre, and one scaling fits them to the image's
 * side.
 */
#include "pages/emblems.h"

#include <cmath>

#include "pages/drawing/print.h"
#include "pages/geometry/measure.h"
#include "pages/geometry/shapes.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {
namespace {

constexpr Color kSky = Rgb(0x7CCDEB);
constexpr Color kCoral = Rgb(0xFF8C5A);
constexpr Color kCream = Rgb(0xFFDDA6);

// A figure whose shapes take the colours in turn, so that each repeat of an ornament gets the same ones.
struct Layer {
  Figure figure;
  std::vector<Color> colors;
};

struct Look {
  int side;
  double penScale;
  bool unfinished = false;
};

// True for outlines centred more than 300 from the middle and between turns -0.51 and -0.26.
// TurnOf stays within half a turn either way, so that is the lower left, from straight down to
// almost straight left.
bool InUnfinishedPart(const Path& outline) {
  const Point center = Bounds(outline).Center();
  return glm::length(center) > 300 && std::abs(TurnOf(center) + 0.385) < 0.125;
}

Image Painted(const std::vector<Layer>& layers, const Look& look) {
  Image image(look.side, look.side);
  cairo_translate(image.Context(), look.side / 2.0, look.side / 2.0);
  cairo_scale(image.Context(), 1.0 * look.side / kPageSize, 1.0 * look.side / kPageSize);
  for (const auto& [figure, colors] : layers) {
    // The count starts anew for each layer and wraps round: with four colours, marks 0 and 4 get
    // the same one. The list must not be empty, or the remainder would divide by zero.
    for (std::size_t turn = 0; Mark mark : figure.Marks()) {
      const Color color = colors[turn++ % colors.size()];
      mark.pen *= look.penScale;
      Paint(image.Context(), mark,
            {.line = kInk, .paper = look.unfinished && InUnfinishedPart(mark.path) ? kWhite : color});
    }
  }
  return image;
}

}  // namespace

Image DrawIndexMandala() {
  return Painted({{Corolla({kLotus, Seeded}, {345, kPageReach, 16}), {kSky, kSky, kViolet, kSun}},
                  {Corolla({kGothic, Echoed}, {335, 440, 16}, 0.5), {kTeal, kTeal, kSky}},
                  {Plain(Circle(340)), {kAccent}},
                  {Figure().Around(48, Plain(Circle({{0, -321}, 12}))), {kSun}},
                  {Plain(Circle(302)), {kCream}},
                  {Corolla({kGothic, Echoed}, {190, 285, 12}, 0.5), {kViolet, kViolet, kSky}},
                  {Corolla({kLotus, Jewelled}, {165, 298, 12}), {kCoral, kCoral, kSun, kAccent}},
                  {Corolla({kRound, Echoed}, {105, 195, 12}, 0.5), {kTeal, kTeal, kPaper}},
                  {Corolla({kLotus, Echoed}, {45, 140, 6}), {kAccent, kAccent, kCream}},
                  {Echoed(Circle(48)), {kViolet, kSun}}},
                 {.side = 768, .penScale = 1.15, .unfinished = true});
}

Image DrawAppIcon() {
  return Painted({{Corolla({kLotus}, {250, kPageReach, 8}), {kTeal, kTeal, kViolet, kViolet}},
                  {Corolla({kLotus}, {190, 450, 8}, 0.5), {kAccent}},
                  {Corolla({kRound}, {110, 275, 8}), {kSun}},
                  {Plain(Circle(115)), {kPaper}}},
                 {.side = 256, .penScale = 4});
}

}  // namespace coloring::art
