#include <cmath>

#include "common/png.h"
#include "common/svg.h"
#include "common/tokens.h"
#include "pictures/pictures.h"

namespace coloring::art {
namespace {

constexpr int kSize = 256;

// Paints the silhouette of `shape`, grown by `width` all round.
void Outline(cairo_t* cr, const Image& shape, double width, Color color) {
  constexpr int kDirections = 32;
  SetColor(cr, color);
  for (int i = 0; i < kDirections; ++i) {
    const double angle = i * kFullTurn / kDirections;
    cairo_mask_surface(cr, shape.Surface(), width * std::cos(angle), width * std::sin(angle));
  }
}

}  // namespace

// A light and a dark outline make the hand stand out on any colour.
void DrawTutorialHand(const std::filesystem::path& resourceDir) {
  const Image hand(kSize, kSize);
  Svg::FromFile(EmojiFile("point_up_2")).Draw(hand.Context(), {8, 8, 240, 240});

  const Image image(kSize, kSize);
  cairo_t* cr = image.Context();
  Outline(cr, hand, 10, kWhite);
  Outline(cr, hand, 4.5, kInk);
  cairo_set_source_surface(cr, hand.Surface(), 0, 0);
  cairo_paint(cr);
  WritePng(image, resourceDir / "Pictures/tutorial_hand.png");
}

}  // namespace coloring::art
