/*
 * Creates, reads, converts and reshapes bitmaps. Plain formats are handled here pixel by pixel or
 * row by row, with Color32 as the common form between Load and Store. Compressed ones are unpacked
 * to RGBA32, worked on and, where the format is kept, packed again. Public methods check the
 * bitmap first, because the helpers index into the data without checks of their own.
 */
#include "engine/gfx/bitmap.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "engine/gfx/pixels/block_compression.h"
#include "engine/gfx/pixels/resample.h"

namespace coloring {
namespace {

using enum TextureFormat;

// For plain formats only; a compressed one would wrongly count as 4 bytes, so callers sort those
// out first.
constexpr std::size_t PixelBytes(TextureFormat format) { return format == Alpha8 ? 1 : format == RGB24 ? 3 : 4; }

// Hands the format on as a constant, so that loops over pixels have no branches.
template <class Use>
void WithPlainFormat(TextureFormat format, Use use) {
  switch (format) {
    case Alpha8:
      return use(std::integral_constant<TextureFormat, Alpha8>());
    case RGB24:
      return use(std::integral_constant<TextureFormat, RGB24>());
    case ARGB32:
      return use(std::integral_constant<TextureFormat, ARGB32>());
    // Stands for RGBA32. Compressed formats must not get here.
    default:
      return use(std::integral_constant<TextureFormat, RGBA32>());
  }
}

inline Color32 Load(TextureFormat format, const std::uint8_t* in) {
  if (format == Alpha8) return {255, 255, 255, in[0]};
  if (format == ARGB32) return {in[1], in[2], in[3], in[0]};
  return {in[0], in[1], in[2], format == RGB24 ? std::uint8_t{255} : in[3]};
}

inline void Store(TextureFormat format, Color32 color, std::uint8_t* out) {
  // ARGB32 puts alpha first, and the moved pointer makes the colour follow it. Alpha8 has nothing
  // more to write.
  if (format == Alpha8 || format == ARGB32) *out++ = color.a;
  if (format == Alpha8) return;
  out[0] = color.r;
  out[1] = color.g;
  out[2] = color.b;
  if (format == RGBA32) out[3] = color.a;
}

Bitmap Blank(glm::ivec2 size, TextureFormat format) {
  const std::optional<std::size_t> bytes = Bitmap::ByteSize(size, format);
  if (!bytes) throw std::invalid_argument("A bitmap cannot have that size or format");
  return {size, format, Bytes(*bytes)};
}

void RequireValid(const Bitmap& bitmap) {
  if (!bitmap.IsValid()) throw std::invalid_argument("The bitmap's data does not match its size and format");
}

// Rows follow each other without gaps: in an RGB24 bitmap 10 pixels wide, pixel (2, 1) starts at
// byte (1 * 10 + 2) * 3 = 36.
std::size_t OffsetOf(const Bitmap& bitmap, glm::ivec2 at) {
  return (static_cast<std::size_t>(at.y) * bitmap.size.x + at.x) * PixelBytes(bitmap.format);
}

void RequireInside(const Bitmap& bitmap, glm::ivec2 at) {
  RequireValid(bitmap);
  // Clamping alters only a position outside the bitmap, so a difference means out of range.
  if (at != glm::clamp(at, {0, 0}, bitmap.size - 1)) throw std::out_of_range("The pixel lies outside the bitmap");
}

// Runs `change` over every pixel, with a loop of its own for each pair of formats. The source must
// be valid and uncompressed: `in` meets `end` exactly only if the data is a whole number of
// pixels.
template <class Change>
Bitmap Mapped(const Bitmap& source, TextureFormat format, Change change) {
  Bitmap result = Blank(source.size, format);
  WithPlainFormat(source.format, [&](auto from) {
    WithPlainFormat(format, [&](auto to) {
      std::uint8_t* out = result.data.data();
      for (const std::uint8_t* in = source.data.data(), *end = in + source.data.size(); in != end;
           in += PixelBytes(from), out += PixelBytes(to)) {
        Store(to, change(Load(from, in)), out);
      }
    });
  });
  return result;
}

}  // namespace

Bitmap Bitmap::Filled(glm::ivec2 size, Color32 color, TextureFormat format) {
  if (IsCompressed(format)) return Filled(size, color).Converted(format);
  Bitmap result = Blank(size, format);
  const std::size_t rowBytes = size.x * PixelBytes(format);
  // Writes the bottom row pixel by pixel; the other rows are then copied from it.
  for (std::size_t at = 0; at < rowBytes; at += PixelBytes(format)) Store(format, color, &result.data[at]);
  for (int y = 1; y < size.y; ++y) std::memcpy(&result.data[y * rowBytes], result.data.data(), rowBytes);
  return result;
}

std::optional<std::size_t> Bitmap::ByteSize(glm::ivec2 size, TextureFormat format) {
  // The limit on the sides also bounds the result: 16384 x 16384 at 4 bytes is 1 GiB.
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kMaxSide) return std::nullopt;
  switch (format) {
    case Alpha8:
    case RGB24:
    case RGBA32:
    case ARGB32:
      return PixelBytes(format) * size.x * size.y;
    case DXT1:
    case DXT5:
      return BlockBytes(format) * BlockCount(size).x * BlockCount(size).y;
  }
  // Reached by a number that names none of the formats, such as one read from a file.
  return std::nullopt;
}

Color32 Bitmap::Pixel(glm::ivec2 at) const {
  RequireInside(*this, at);
  return IsCompressed(format) ? DecompressPixel(*this, at) : Load(format, &data[OffsetOf(*this, at)]);
}

void Bitmap::SetPixel(glm::ivec2 at, Color32 color) {
  RequireInside(*this, at);
  if (IsCompressed(format)) throw std::logic_error("A compressed bitmap cannot be written");
  Store(format, color, &data[OffsetOf(*this, at)]);
}

// RGBA32 is the hub for compression. DXT1 to RGB24 unpacks to RGBA32 and then drops alpha; DXT1 to
// DXT5 unpacks and packs again; RGB24 to DXT1 gains an alpha channel on the way.
Bitmap Bitmap::Converted(TextureFormat to) const {
  RequireValid(*this);
  if (to == format) return *this;
  if (IsCompressed(format)) return to == RGBA32 ? DecompressBlocks(*this) : DecompressBlocks(*this).Converted(to);
  if (IsCompressed(to)) return CompressBlocks(Converted(RGBA32), to);
  return Mapped(*this, to, std::identity());
}

Bitmap Bitmap::Compressed() const { return Converted(HasAlpha(format) ? DXT5 : DXT1); }

Bitmap Bitmap::Resized(glm::ivec2 to) const {
  RequireValid(*this);
  if (!ByteSize(to, format)) throw std::invalid_argument("A bitmap cannot be resized to that size");
  if (to == size) return *this;
  // Resample is handed only Alpha8, RGB24 and RGBA32; the other formats take a detour through
  // RGBA32 and come back.
  if (IsCompressed(format) || format == ARGB32) return Resample(Converted(RGBA32), to).Converted(format);
  return Resample(*this, to);
}

// The area may reach beyond the bitmap, even to negative positions. With a minimum x of -2 and a
// width of 5, the source's first 3 columns land in columns 2 to 4 of the result.
Bitmap Bitmap::Cropped(PixelRect area) const {
  RequireValid(*this);
  if (IsCompressed(format)) return Converted(RGBA32).Cropped(area).Converted(format);
  Bitmap result = Blank(area.size, format);
  const PixelRect shared = area.Intersection({{}, size});
  // Without an overlap the shared size can be negative, which as a byte count would be huge, so
  // the loop must not run.
  for (int row = 0; !shared.IsEmpty() && row < shared.size.y; ++row) {
    const glm::ivec2 start = shared.min + glm::ivec2(0, row);
    std::memcpy(&result.data[OffsetOf(result, start - area.min)], &data[OffsetOf(*this, start)],
                shared.size.x * PixelBytes(format));
  }
  return result;
}

Bitmap Bitmap::Flattened(Color32 ground) const {
  RequireValid(*this);
  if (IsCompressed(format)) return Converted(RGBA32).Flattened(ground);
  return Mapped(*this, RGB24, [ground](Color32 color) {
    const auto over = [&](std::uint8_t top, std::uint8_t bottom) {
      // Adding 127 rounds to the nearest value: 200 over 100 with alpha 2 is 25700 / 255, about
      // 100.8, and gives 101 where plain division gives 100.
      return static_cast<std::uint8_t>((top * color.a + bottom * (255 - color.a) + 127) / 255);
    };
    return Color32{over(color.r, ground.r), over(color.g, ground.g), over(color.b, ground.b)};
  });
}

}  // namespace coloring
