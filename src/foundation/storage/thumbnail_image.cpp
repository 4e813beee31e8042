/*
 * Shrinks a picture to a given width, makes it opaque, compresses it and encodes the result for
 * the cache.
 */
#include "foundation/storage/thumbnail_image.h"

#include <algorithm>

#include "foundation/io/raw_texture.h"

namespace coloring {
namespace {

constexpr int kCompressionLevel = 9;
constexpr int kPaperLevel = 255;
constexpr int kLineLevel = 26;

}  // namespace

Bitmap MakeThumbnail(const Bitmap& picture, int width, bool invertColors) {
  const float aspect = static_cast<float>(picture.Width()) / static_cast<float>(picture.Height());
  const int height = static_cast<int>(static_cast<float>(width) / aspect);
  // A 1200 x 800 picture at width 300 becomes 200 high. The clamp keeps very flat ones alive: 4000
  // x 10 at width 100 would come out as 0 and gets 1.
  const Bitmap small = picture.Resized({width, std::clamp(height, 1, Bitmap::kMaxSide)});
  if (!HasAlpha(small.format)) return small.Compressed();
  return (invertColors ? InvertColorsCleanColoringPage(small) : small.Flattened(kWhite.ToBytes())).Compressed();
}

Bitmap InvertColorsCleanColoringPage(const Bitmap& lineArt) {
  const Bitmap coverage = lineArt.Converted(TextureFormat::Alpha8);
  Bitmap page{lineArt.size, TextureFormat::RGB24, Bytes(coverage.data.size() * 3)};
  auto out = page.data.begin();
  for (const std::uint8_t alpha : coverage.data) {
    out = std::fill_n(out, 3, static_cast<std::uint8_t>(kPaperLevel - (kPaperLevel - kLineLevel) * alpha / 255));
  }
  return page;
}

Bytes EncodeThumbnail(Bitmap thumbnail) {
  return RawTexture::FromBitmap(std::move(thumbnail), true).ToFile(kCompressionLevel);
}

}  // namespace coloring
