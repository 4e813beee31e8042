/*
 * Picks the decoder by a file's first bytes, and checks the size in the header before any pixels
 * are decoded.
 */
#include "engine/gfx/image_codec.h"

#include "engine/gfx/pixels/codecs.h"

namespace coloring {
namespace {

bool IsPng(ByteView file) { return AsText(file).starts_with("\x89PNG"); }
bool IsJpeg(ByteView file) { return AsText(file).starts_with("\xFF\xD8"); }

}  // namespace

std::optional<glm::ivec2> ImageSize(ByteView file) {
  return IsPng(file) ? PngSize(file) : IsJpeg(file) ? JpegSize(file) : std::nullopt;
}

std::optional<Bitmap> DecodeImage(ByteView file, std::optional<TextureFormat> format) {
  const std::optional<glm::ivec2> size = ImageSize(file);
  if (!size || !Bitmap::ByteSize(*size, format.value_or(TextureFormat::RGBA32))) return std::nullopt;
  // Widened before multiplying, as 70000 x 70000 would overflow an int.
  if (std::int64_t{size->x} * size->y > kMaxDecodedPixels) return std::nullopt;
  // Anything that is not PNG is JPEG here, because ImageSize found no size for other files.
  std::optional<Bitmap> bitmap = IsPng(file) ? DecodePng(file) : DecodeJpeg(file);
  if (bitmap && format && bitmap->format != *format) return bitmap->Converted(*format);
  return bitmap;
}

}  // namespace coloring
