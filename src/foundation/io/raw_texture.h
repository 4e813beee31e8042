// The record of a ".raw" file, in which drawings and thumbnails are kept. For any thread.
#pragma once

#include <string_view>

#include "engine/core/bytes.h"
#include "engine/gfx/bitmap.h"

namespace coloring {

namespace nrbf {
struct Record;
}

struct RawTexture {
  static constexpr std::string_view kClassName = "VelkorTools.CorvellIO+RawTexture";
  static constexpr std::string_view kLegacyClassName = "CorvellIO+RawTexture";

  Bytes TextureRaw;  // In memory always the plain pixels, from the bottom row up.
  int Height = 0;
  int Width = 0;
  TextureFormat RawTextureFormat = TextureFormat::RGB24;
  bool compressed = false;  // Whether the file holds the pixels compressed.

  static RawTexture FromBitmap(Bitmap bitmap, bool compressed);
  Bitmap ToBitmap() const& { return RawTexture(*this).ToBitmap(); }
  Bitmap ToBitmap() && { return {{Width, Height}, RawTextureFormat, std::move(TextureRaw)}; }

  // Throws CorruptData if the pixels do not match the size and the format: such a file could never be read back.
  Bytes ToFile(int compressionLevel) const;

  // Both throw CorruptData unless the result makes a valid bitmap. A file may have either class name.
  static RawTexture FromFile(ByteView file);
  static RawTexture FromMembers(const nrbf::Record& record);

  bool operator==(const RawTexture&) const = default;
};

}  // namespace coloring
