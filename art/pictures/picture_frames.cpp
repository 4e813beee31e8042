// A frame is a moulding, the same all along so that it stretches, with an ornament on each corner.
#include <array>
#include <span>
#include <string>

#include "common/png.h"
#include "common/shade.h"
#include "common/tokens.h"
#include "pictures/pictures.h"

namespace coloring::art {
namespace {

constexpr int kDepth = 128;
// The side and top pieces do not vary along this length, so it affects only the size of the files.
constexpr int kStretchedLength = 16;
constexpr int kShadowStart = 116;

// A rounded strip of the moulding, from the end of the one before it.
struct Strip {
  // Ends must rise within a frame, and the last must equal kShadowStart, where the shadow takes
  // over.
  int end;
  Color color;
};

constexpr auto kGold = std::to_array<Strip>(
    {{12, Rgb(0xC98A1B)}, {30, Rgb(0xFFD66B)}, {88, Rgb(0xF5B52E)}, {104, Rgb(0xFFE39A)}, {116, Rgb(0xC98A1B)}});
constexpr auto kWood =
    std::to_array<Strip>({{18, Rgb(0x7A4A2B)}, {84, Rgb(0xB97A48)}, {96, Rgb(0x7A4A2B)}, {116, kPaper}});
constexpr auto kCandy =
    std::to_array<Strip>({{16, kAccent}, {26, kWhite}, {92, Rgb(0xFF9DB8)}, {102, kWhite}, {116, kAccent}});
constexpr auto kNight = std::to_array<Strip>({{14, kViolet}, {96, Rgb(0x3B3170)}, {104, kSun}, {116, kViolet}});
constexpr auto kRainbow = std::to_array<Strip>({{20, kAccent},
                                                {39, Rgb(0xFF8A47)},
                                                {58, Rgb(0xFFD23F)},
                                                {77, Rgb(0x7BCB4B)},
                                                {96, Rgb(0x479CEB)},
                                                {116, kViolet}});

struct Frame {
  std::span<const Strip> strips;
  Token ornament;
  Color ornamentColor, inlayColor;
};

constexpr auto kFrames = std::to_array<Frame>({
    {kGold, BlossomToken, Rgb(0xFFF0C2), Rgb(0xE39B1A)},
    {kWood, SparkleToken, Rgb(0xF6D9A8), Rgb(0xB97A48)},
    {kCandy, HeartToken, kAccent, Rgb(0xFFD3DF)},
    {kNight, StarToken, kSun, Rgb(0xFFE39A)},
    {kRainbow, BlossomToken, kWhite, kSun},
});

// The colour at a distance from the frame's outer edge.
Color Moulding(const Frame& frame, double depth) {
  // Walks the strips outwards to inwards and takes the first that ends beyond `depth`; a depth
  // equal to an end belongs to the next strip.
  int start = 0;
  for (const auto& [end, color] : frame.strips) {
    if (depth < end) {
      // Half a sine wave makes the strip look round. In the gold strip from 12 to 30 the light is
      // 0.88 at depth 12, rises to 1 at 21 and falls back towards 0.88 at 30.
      const double light = 0.88 + 0.12 * std::sin((depth - start) / (end - start) * kFullTurn / 2);
      return {color.red * light, color.green * light, color.blue * light};
    }
    start = end;
  }
  // Past the last strip comes a translucent shadow that fades out at kDepth. Its fade is measured
  // from 4 pixels before the strips end, so it is already weakening where it first shows.
  return {kInk.red, kInk.green, kInk.blue, 0.22 * Ease(kDepth, kShadowStart - 4, depth)};
}

// Set along the diagonal, so that it looks right in all four corners.
void DrawOrnament(cairo_t* cr, const Frame& frame) {
  // Leaves the context moved and turned, so nothing that expects plain pixel coordinates may be
  // drawn on it afterwards.
  constexpr double kCentre = kShadowStart / 2.0;
  cairo_translate(cr, kCentre, kCentre);
  // An eighth of a turn anticlockwise points the ornament's top at the outer corner.
  cairo_rotate(cr, -kFullTurn / 8);
  // The shadow goes first, slightly larger and shifted, so that its rim shows around the ornament.
  FillToken(cr, frame.ornament, {0, 1, 45}, Rgb(0x000000, 0.2));
  FillToken(cr, frame.ornament, {0, 0, 42}, frame.ornamentColor);
  const bool blossom = frame.ornament == BlossomToken;
  // A blossom gets a round heart; any other ornament gets a smaller copy of itself.
  FillToken(cr, blossom ? DotToken : frame.ornament, {0, 0, blossom ? 14.0 : 24.0}, frame.inlayColor);
}

void DrawFrame(const Frame& frame, const std::filesystem::path& folder) {
  const Image corner(kDepth, kDepth);
  // The nearer of the two outer edges decides the depth, which mitres the strips along the
  // diagonal. At (20, 90) the depth is 20, just as at x = 20 in the side piece, so the two join
  // without a step.
  Shade(corner, [&](double x, double y) { return Moulding(frame, std::min(x, y)); });
  DrawOrnament(corner.Context(), frame);
  WritePng(corner, folder / "corner.png");

  const Image side(kDepth, kStretchedLength);
  Shade(side, [&](double x, double) { return Moulding(frame, x); });
  WritePng(side, folder / "side.png");

  const Image top(kStretchedLength, kDepth);
  Shade(top, [&](double, double y) { return Moulding(frame, y); });
  WritePng(top, folder / "top.png");
}

}  // namespace

void DrawPictureFrames(const std::filesystem::path& resourceDir) {
  for (int number = 0; const Frame& frame : kFrames) {
    // The folder's number is the frame's place in kFrames, counted from 0, so reordering the table
    // renumbers the folders.
    DrawFrame(frame, resourceDir / "PictureFrames" / std::to_string(number++));
  }
}

}  // namespace coloring::art
