/*
 * Converts between pixels in memory and the record of a texture file. Both directions work out the
 * byte count from size and format and hold the plain pixels against it; compression happens only
 * on the way to and from the record.
 */
#include "foundation/io/raw_texture.h"

#include "foundation/io/compressor.h"
#include "foundation/io/nrbf/stream.h"

namespace coloring {
namespace {

constexpr const char* kMismatch = "The pixels do not match the size and the format";

std::size_t PixelBytes(const RawTexture& texture) {
  const auto size = Bitmap::ByteSize({texture.Width, texture.Height}, texture.RawTextureFormat);
  if (!size) throw CorruptData("Bad texture size or format");
  return *size;
}

}  // namespace

RawTexture RawTexture::FromBitmap(Bitmap bitmap, bool compressed) {
  return {std::move(bitmap.data), bitmap.Height(), bitmap.Width(), bitmap.format, compressed};
}

Bytes RawTexture::ToFile(int compressionLevel) const {
  // TextureRaw is plain even if compressed is set, so it is measured before Compress runs.
  if (TextureRaw.size() != PixelBytes(*this)) throw CorruptData(kMismatch);
  const auto format = static_cast<std::int32_t>(RawTextureFormat);
  return nrbf::Write(nrbf::Record{
      std::string(kClassName),
      nrbf::kAppLibrary,
      {
          {"TextureRaw", nrbf::MakeByteArray(compressed ? Compress(TextureRaw, compressionLevel) : TextureRaw)},
          {"Height", Height},
          {"Width", Width},
          {"RawTextureFormat", nrbf::MakeEnum("Engine.TextureFormat", nrbf::kEngineLibrary, format)},
          {"compressed", compressed},
      },
  });
}

RawTexture RawTexture::FromFile(ByteView file) {
  const nrbf::Value root = nrbf::Read(file);
  // A record with neither name is asked for under the current one, which makes AsRecord throw.
  return FromMembers(root.AsRecord(root.AsRecord().className == kLegacyClassName ? kLegacyClassName : kClassName));
}

RawTexture RawTexture::FromMembers(const nrbf::Record& record) {
  RawTexture texture{
      .Height = record["Height"].As<std::int32_t>(),
      .Width = record["Width"].As<std::int32_t>(),
      .RawTextureFormat = static_cast<TextureFormat>(record["RawTextureFormat"].AsEnum()),
      .compressed = record["compressed"].As<bool>(),
  };
  // Needs only the size and format read above, and must come first: it tells DecompressExactly how
  // much to expect.
  const std::size_t size = PixelBytes(texture);
  const Bytes& payload = record["TextureRaw"].AsArray(nrbf::PrimitiveType::Byte).data;
  texture.TextureRaw = texture.compressed ? DecompressExactly(payload, size) : payload;
  // Catches a payload that was stored plain but has the wrong length.
  if (texture.TextureRaw.size() != size) throw CorruptData(kMismatch);
  return texture;
}

}  // namespace coloring
