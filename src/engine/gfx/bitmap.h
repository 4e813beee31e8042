// Plain pixels in memory, for any thread and without GL. Rows run from the bottom up; alpha is straight.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/bytes.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace coloring {

// The numbers are stored in files. An Alpha8 pixel reads as white with that alpha.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, DXT1 = 10, DXT5 = 12 };

constexpr bool IsCompressed(TextureFormat format) {
  return format == TextureFormat::DXT1 || format == TextureFormat::DXT5;
}
constexpr bool HasAlpha(TextureFormat format) {
  return format != TextureFormat::RGB24 && format != TextureFormat::DXT1;
}

// Whole pixels, from the bottom left.
struct PixelRect {
  glm::ivec2 min{};
  glm::ivec2 size{};

  static PixelRect Between(glm::ivec2 min, glm::ivec2 max) { return {min, max - min}; }

  glm::ivec2 Max() const { return min + size; }
  bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
  int Area() const { return IsEmpty() ? 0 : size.x * size.y; }
  Rect ToRect() const { return {min, Max()}; }
  bool Contains(PixelRect other) const { return Intersection(other) == other; }
  PixelRect Intersection(PixelRect other) const {
    return Between(glm::max(min, other.min), glm::min(Max(), other.Max()));
  }
  PixelRect Union(PixelRect other) const { return Between(glm::min(min, other.min), glm::max(Max(), other.Max())); }

  bool operator==(const PixelRect&) const = default;
};

struct Bitmap {
  static constexpr int kMaxSide = 16384;

  glm::ivec2 size{};
  TextureFormat format = TextureFormat::RGBA32;
  Bytes data;  // Without padding between the rows.

  static Bitmap Filled(glm::ivec2 size, Color32 color, TextureFormat format = TextureFormat::RGBA32);

  // Nothing for a format that is not one of ours, or a side that is not between 1 and kMaxSide.
  static std::optional<std::size_t> ByteSize(glm::ivec2 size, TextureFormat format);

  // The data is exactly what the size and the format call for. Everything below needs a valid bitmap.
  bool IsValid() const { return ByteSize(size, format) == data.size(); }

  int Width() const { return size.x; }
  int Height() const { return size.y; }

  // These throw outside the bitmap. A compressed bitmap can be read but not written.
  Color32 Pixel(glm::ivec2 at) const;
  void SetPixel(glm::ivec2 at, Color32 color);

  // Compresses and decompresses too. A format without alpha simply drops it.
  Bitmap Converted(TextureFormat to) const;

  // DXT5 if the format has alpha, else DXT1. Any size will do.
  Bitmap Compressed() const;

  // These keep the format. Shrinking averages every source pixel, and transparent pixels lend no colour.
  Bitmap Resized(glm::ivec2 to) const;
  Bitmap Cropped(PixelRect area) const;  // What lies outside the bitmap is transparent black.

  // RGB24: the picture as it looks on an opaque ground.
  Bitmap Flattened(Color32 ground) const;

  bool operator==(const Bitmap&) const = default;
};

}  // namespace coloring
