#include "pages/tracing/emoji.h"

#include <algorithm>
#include <queue>
#include <regex>

#include "common/image.h"
#include "common/svg.h"
#include "pages/drawing/regions.h"
#include "pages/geometry/measure.h"
#include "pages/ornaments/parts.h"
#include "pages/tracing/contour.h"

namespace coloring::art {
namespace {

// Sizes are in the pixels of the tracing, which has about two for each of the page.
constexpr int kSide = 1200;
constexpr double kMargin = 20;
constexpr double kNarrowestPatch = 10;  // The radius that must fit inside a patch for it to be worth colouring.
constexpr double kLargestPupil = 7500;  // The area up to which a dark patch is inked in.
constexpr double kSmallestGlintingPupil = 26;
constexpr double kDark = 0.36;
constexpr double kFaint = 0.16;

Image RenderFlat(std::string_view name) {
  std::string text = ReadText(EmojiFile(name));
  text.insert(text.rfind("</svg>"), "<style>*{shape-rendering:crispEdges} [opacity]{display:none}</style>");
  Image image(kSide, kSide);
  Svg::FromText(text).Draw(image.Context(), {kMargin, kMargin, kSide - 2 * kMargin, kSide - 2 * kMargin});
  return image;
}

double Lightness(std::uint32_t color) {
  if (color == 0) return 1;
  return (0.3 * (color >> 16 & 0xFF) + 0.59 * (color >> 8 & 0xFF) + 0.11 * (color & 0xFF)) / 255;
}

// A round one gets a glint.
Figure Pupil(const Path& outline) {
  const Disc room = InscribedDisc(outline);
  const bool round = SignedArea(outline) < 1.5 * kTau / 2 * room.radius * room.radius;
  return round && room.radius > kSmallestGlintingPupil ? Eye(room.center, room.radius) : Figure().Solid(outline);
}

// Which regions are wider than a sliver somewhere.
std::vector<bool> FindRoomy(const RegionMap& map) {
  std::vector<int> offsets;
  for (double radius : {kNarrowestPatch, kNarrowestPatch / 2}) {
    for (int i = 0; i < 12; ++i) {
      const Point offset = glm::round(Polar(radius, i / 12.0));
      offsets.push_back(static_cast<int>(offset.y * kSide + offset.x));
    }
  }
  std::vector<bool> roomy(map.regions.size());
  const int reach = std::ranges::max(offsets);
  for (int pixel = reach; pixel < kSide * kSide - reach; ++pixel) {
    const int region = map.regionAt[pixel];
    if (roomy[region]) continue;
    roomy[region] = std::ranges::all_of(offsets, [&](int offset) { return map.regionAt[pixel + offset] == region; });
  }
  return roomy;
}

// The picture with its roomy patches grown over the narrow ones.
std::vector<std::uint32_t> WithoutSlivers(const RegionMap& map, const std::vector<bool>& roomy) {
  constexpr std::uint32_t kUndecided = 1;
  std::vector<std::uint32_t> colors(map.regionAt.size());
  std::ranges::transform(map.regionAt, colors.begin(),
                         [&](int region) { return roomy[region] ? map.regions[region].value : kUndecided; });
  std::queue<std::pair<int, std::uint32_t>> front;
  for (int pixel = 0; pixel < std::ssize(colors); ++pixel) {
    if (colors[pixel] != kUndecided) continue;
    for (const int next : {pixel - 1, pixel + 1, pixel - kSide, pixel + kSide}) {
      if (colors[next] != kUndecided) front.emplace(pixel, colors[next]);
    }
  }
  for (; !front.empty(); front.pop()) {
    const auto [pixel, color] = front.front();
    if (colors[pixel] != kUndecided) continue;
    colors[pixel] = color;
    for (const int next : {pixel - 1, pixel + 1, pixel - kSide, pixel + kSide}) front.emplace(next, color);
  }
  return colors;
}

}  // namespace

Figure TraceEmoji(std::string_view name, DarkSpots darkSpots) {
  const Image image = RenderFlat(name);
  const RegionMap all = FindRegions(image.Pixels(), kSide);
  const std::vector<bool> roomy = FindRoomy(all);
  const std::vector<std::uint32_t> colors = WithoutSlivers(all, roomy);
  const RegionMap patches = FindRegions(colors, kSide);

  Figure figure;
  // A patch starts above any that it encloses, so this order paints from the back to the front.
  for (int i = 1; i < std::ssize(patches.regions); ++i) {
    const Region& patch = patches.regions[i];
    if (patch.area < 100) continue;
    const Path outline = Contour(patches, i);
    const bool pupil =
        darkSpots == DarkSpots::Inked && Lightness(patch.value) < kDark && SignedArea(outline) < kLargestPupil;
    figure.Add(pupil ? Pupil(Simplified(outline)) : Figure().Shape(Simplified(outline)));
  }
  for (int i = 1; i < std::ssize(all.regions); ++i) {
    const Region& sliver = all.regions[i];
    if (roomy[i] || sliver.area < 100 || sliver.value == 0) continue;
    const std::uint32_t ground = colors[sliver.firstPixel];
    if (ground != 0 && Lightness(ground) - Lightness(sliver.value) < kFaint) continue;
    figure.Add({Mark::Kind::Solid, Simplified(Contour(all, i)), 1});
  }
  return figure;
}

}  // namespace coloring::art
