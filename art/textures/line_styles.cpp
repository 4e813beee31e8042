/*
 * Draws three textures for each line style: a tile that repeats along the line, a cap for its end
 * and a dab for a single touch. The table at the end pairs each style with drawing functions that
 * share one signature, many of them templates filled in with an opacity profile or a token. Shapes
 * are placed from the image's width and the fixed middle height, so one function can serve images
 * of different widths. The pictures are white, with the pattern held in their opacity.
 */
#include <fmt/format.h>

#include <array>
#include <random>
#include <vector>

#include "common/png.h"
#include "common/shade.h"
#include "common/tokens.h"
#include "textures/textures.h"

namespace coloring::art {
namespace {

constexpr int kHeight = 64;
constexpr double kMiddle = kHeight / 2.0;
// Two pixels short of the edge all round, which leaves room for smooth edges.
constexpr Spot kWholeDot{kMiddle, kMiddle, kMiddle - 2};

constexpr Color White(double alpha) { return {1, 1, 1, alpha}; }

// A profile gives the opacity at a distance from the line's middle, 1 being its edge.
using Profile = double (*)(double distance);

double Solid(double distance) { return Ease(1, 0.9, distance); }
// A bright core on top of a wide, weaker halo; the two shares add up to 1 in the middle.
double Glowing(double distance) { return 0.55 * Ease(0.6, 0.3, distance) + 0.45 * Ease(1, 0.35, distance); }
double Mist(double distance) { return 0.22 * Ease(0.95, 0.1, distance); }

// The profile is a template argument rather than a parameter, so that Band<Solid> fits the table
// as a plain function pointer.
template <Profile profile>
void Band(const Image& image) {
  // Maps y to a distance from the middle: 32 gives 0, 16 gives 0.5 and 0 gives 1.
  Shade(image, [](double, double y) { return White(profile(std::abs(y / kMiddle - 1))); });
}

template <Profile profile>
void RoundCap(const Image& image) {
  // The centre stays at kMiddle whatever the width, so a cap 32 wide gets the left half of the dot
  // and a square dab the whole of it.
  Shade(image, [](double x, double y) { return White(profile(std::hypot(x / kMiddle - 1, y / kMiddle - 1))); });
}

template <Token token>
void TokenCap(const Image& image) {
  FillToken(image.Context(), token, kWholeDot, kWhite);
}

template <Token token>
void TokenRow(const Image& image) {
  FillToken(image.Context(), token, {image.Width() / 2.0, kMiddle, kWholeDot.radius}, kWhite);
}

// A large shape and a small one in turn.
template <Token large, Token small>
void Chain(const Image& image) {
  // What the large shape's square leaves free: 104 - 64 = 40 for the stars, giving small shapes a
  // radius of 12. They sit on both edges of the tile, so two halves meet as one when it repeats.
  const double gap = image.Width() - kHeight;
  TokenRow<large>(image);
  for (const int edge : {0, image.Width()}) FillToken(image.Context(), small, {1.0 * edge, kMiddle, gap * 0.3}, kWhite);
}

// Droplets that thin out with their `distance` from the middle of the spray.
std::vector<Spot> Droplets(int width, double (*distance)(Spot)) {
  constexpr int kTriesPerColumn = 6;
  // The fixed seed gives the same spray on every run.
  std::minstd_rand random(7);
  const auto share = [&] { return static_cast<double>(random()) / std::minstd_rand::max(); };
  std::vector<Spot> droplets;
  // Tries grow with the width, so the line, cap and dab are equally dense.
  for (int i = 0; i < width * kTriesPerColumn; ++i) {
    // Braces evaluate their values from left to right, which keeps the order of the random draws
    // fixed.
    const Spot droplet{share() * width, share() * kHeight, 0.9 + 1.3 * share()};
    // Keeps nearly every droplet in the middle and none from 29 pixels out. With a radius of at
    // most 2.2, droplets therefore stay within the 32 pixels to the edge.
    if (share() < Ease(kWholeDot.radius - 1, 0, distance(droplet))) droplets.push_back(droplet);
  }
  return droplets;
}

void SprayLine(const Image& image) {
  Band<Mist>(image);
  for (const Spot& droplet : Droplets(image.Width(), [](Spot spot) { return std::abs(spot.y - kMiddle); })) {
    // A droplet on the seam shows on both sides of it.
    for (const int shift : {-image.Width(), 0, image.Width()}) {
      FillToken(image.Context(), DotToken, {droplet.x + shift, droplet.y, droplet.radius}, White(0.9));
    }
  }
}

void SprayCap(const Image& image) {
  RoundCap<Mist>(image);
  const auto distance = [](Spot spot) { return std::hypot(spot.x - kMiddle, spot.y - kMiddle); };
  for (const Spot& droplet : Droplets(image.Width(), distance))
    FillToken(image.Context(), DotToken, droplet, White(0.9));
}

void CandyStripes(const Image& image) {
  Shade(image, [period = image.Width()](double x, double y) {
    // One full wave per image width makes the stripes meet at the seam, and the 0.7 slants them.
    // The narrow range around 0 turns the wave into bands with soft edges.
    const double stripe = Ease(-0.12, 0.12, std::cos((x + 0.7 * (y - kMiddle)) / period * kFullTurn));
    // The gaps between stripes keep a quarter of the opacity, so the line remains continuous.
    return White(Solid(std::abs(y / kMiddle - 1)) * (0.25 + 0.75 * stripe));
  });
}

// A paper streamer that loops once in every tile.
void Streamer(const Image& image) {
  constexpr int kSteps = 96;
  cairo_t* cr = image.Context();
  // Runs one tile too far at either end, because the sideways swing of 26 carries parts of the
  // loop across the seam.
  for (int step = -kSteps; step <= 2 * kSteps; ++step) {
    const double turns = static_cast<double>(step) / kSteps;
    // The swing outruns the forward motion for part of each turn, and this makes the loop.
    // Vertically it reaches 24.5 plus half the line width, 30 in all, which fits within 32.
    cairo_line_to(cr, turns * image.Width() + 26 * std::sin(turns * kFullTurn),
                  kMiddle + 24.5 * std::cos(turns * kFullTurn));
  }
  SetColor(cr, kWhite);
  cairo_set_line_width(cr, 11);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void StreamerCap(const Image& image) {
  TokenCap<BlossomToken>(image);
  // Clearing punches a hole through the blossom, whatever the colour given. The operator stays
  // set, so this has to be the last drawing on the image.
  cairo_set_operator(image.Context(), CAIRO_OPERATOR_CLEAR);
  FillToken(image.Context(), DotToken, {kMiddle, kMiddle, 8}, kWhite);
}

void StripedDab(const Image& image) {
  CandyStripes(image);
  // Keeps the stripes only where the dot covers them and erases the rest, so the stripes must be
  // there first.
  cairo_set_operator(image.Context(), CAIRO_OPERATOR_DEST_IN);
  TokenCap<DotToken>(image);
}

void BeadsDab(const Image& image) {
  // The beads lie along the diagonal about 26.9 apart, and radii of 14 and 10 leave a gap of
  // nearly 3 between them.
  for (const Spot& bead : {Spot{13, 51, 10}, Spot{kMiddle, kMiddle, 14}, Spot{51, 13, 10}}) {
    FillToken(image.Context(), DotToken, bead, kWhite);
  }
}

struct LineStyle {
  std::string_view name;
  // The tile's width in pixels, after which the pattern must join up with itself.
  int period;
  void (*drawLine)(const Image&);
  void (*drawCap)(const Image&);
  void (*drawDab)(const Image&) = drawCap;  // On a square, a cap is a whole dot.
};

constexpr auto kStyles = std::to_array<LineStyle>({
    {"thickline", 64, Band<Solid>, RoundCap<Solid>},
    {"spray", 256, SprayLine, SprayCap},
    {"glow", 64, Band<Glowing>, RoundCap<Glowing>},
    {"stripes", 64, CandyStripes, RoundCap<Solid>, StripedDab},
    {"hearts", 72, TokenRow<HeartToken>, TokenCap<HeartToken>},
    {"stars", 104, Chain<StarToken, SparkleToken>, TokenCap<StarToken>},
    {"circles", 104, Chain<DotToken, DotToken>, TokenCap<DotToken>, BeadsDab},
    {"slingers", 64, Streamer, StreamerCap, Streamer},
});

}  // namespace

void DrawLineStyles(const Order& order) {
  for (const LineStyle& style : kStyles) {
    if (!order.Includes(style.name)) continue;
    const Image line(style.period, kHeight);
    // Half as wide as it is high: shapes centred on kMiddle are cut through at the right edge,
    // where the cap meets the line.
    const Image cap(kHeight / 2, kHeight);
    const Image dab(kHeight, kHeight);
    style.drawLine(line);
    style.drawCap(cap);
    style.drawDab(dab);
    const std::string file = fmt::format("{}.png", style.name);
    WritePng(line, order.resourceDir / "LineTextures" / file);
    WritePng(cap, order.resourceDir / "LinecapTextures" / file);
    WritePng(dab, order.resourceDir / "LineTextures" / fmt::format("{}_dab.png", style.name));
  }
}

}  // namespace coloring::art
