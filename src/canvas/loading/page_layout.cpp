/*
 * Derives drawing sizes from the line art's size and turns the art's alpha into masks. For a new
 * page the loader applies WithMargins, except to a created mandala, and then WithAspectOf. Saved
 * paint is sorted by IsNewFormat and, if old, measured by OldFormatSize. LineMask and
 * OpaqueLineMask share MaskWhere and differ only in the alpha they accept.
 */
#include "canvas/loading/page_layout.h"

#include <algorithm>
#include <cmath>

#include "foundation/helpers/velkor_tools_general.h"

namespace coloring {
namespace {

constexpr float kMargin = 0.05f;
constexpr float kSizeWithMargins = 1.1f;
constexpr float kOldArtShare = 0.9f;
constexpr int kMaxFreeAlpha = 150;

int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

bool IsAbout(int a, int b) { return VelkorToolsGeneral::IsAlmostEqual(a, b, 2); }

}  // namespace

// Rounded up for one side and then doubled, so both sides gain the same: 1010 gives 1010 + 2 * 51
// = 1112.
glm::ivec2 WithMargins(glm::ivec2 art) { return art + 2 * glm::ivec2(glm::ceil(kMargin * glm::vec2(art))); }

glm::ivec2 WithAspectOf(glm::ivec2 page, glm::vec2 viewport) {
  const float aspect = viewport.y / viewport.x;
  const glm::vec2 size = page;
  if (aspect * size.x < size.y) return {page.x + 2 * Ceil((size.y / aspect - size.x) * 0.5f), page.y};
  return {page.x, page.y + 2 * Ceil((aspect * size.x - size.y) * 0.5f)};
}

bool IsNewFormat(glm::ivec2 saved, glm::ivec2 art) {
  const glm::ivec2 expected = glm::ceil(kSizeWithMargins * glm::vec2(art));
  // One matching axis is enough, because WithAspectOf may have stretched the other.
  return IsAbout(saved.x, expected.x) || IsAbout(saved.y, expected.y);
}

glm::ivec2 OldFormatSize(glm::ivec2 saved, glm::ivec2 art) {
  const glm::vec2 from = saved, to = art;
  // Paint of 900 x 1600 for art of 1000 x 1000 is the narrower shape, so the width decides: the
  // scale 1000 / 810 gives 1111 x 1975, and the parity step makes it 1112 x 1976.
  const int axis = from.x / from.y < to.x / to.y ? 0 : 1;
  glm::ivec2 size = from * (to[axis] / (kOldArtShare * from[axis]));
  size += (size - art) & 1;  // So that the art can be centred on whole pixels.
  return IsAbout(saved.x, size.x) && IsAbout(saved.y, size.y) ? saved : size;
}

namespace {

// Set where the centred art's alpha is one that `isIn` takes.
template <class Predicate>
PixelMask MaskWhere(const Bitmap& art, glm::ivec2 drawing, Predicate isIn) {
  if (art.format != TextureFormat::Alpha8) return MaskWhere(art.Converted(TextureFormat::Alpha8), drawing, isIn);

  const glm::ivec2 offset = LineArtOffset(drawing, art.size);
  // Art 100 wide in a drawing 80 wide has offset -10, so columns 10 to 89 are read and land on 0
  // to 79.
  const glm::ivec2 first = glm::max(-offset, 0), last = glm::min(art.size, drawing - offset);
  PixelMask mask(drawing);
  for (int y = first.y; y < last.y; ++y) {
    const std::uint8_t* row = &art.data[static_cast<std::size_t>(y) * art.Width()];
    for (const std::uint8_t *end = row + first.x, *rowEnd = row + last.x; end < rowEnd;) {
      const std::uint8_t* begin = std::find_if(end, rowEnd, isIn);
      end = std::find_if_not(begin, rowEnd, isIn);
      // A row that ends without a match gives an empty run, which Set ignores.
      mask.Set({y + offset.y, static_cast<int>(begin - row) + offset.x, static_cast<int>(end - row) + offset.x});
    }
  }
  return mask;
}

}  // namespace

PixelMask LineMask(const Bitmap& art, glm::ivec2 drawing) {
  return MaskWhere(art, drawing, [](std::uint8_t alpha) { return alpha > kMaxFreeAlpha; });
}

PixelMask OpaqueLineMask(const Bitmap& art, glm::ivec2 drawing) {
  return MaskWhere(art, drawing, [](std::uint8_t alpha) { return alpha == 255; });
}

}  // namespace coloring
