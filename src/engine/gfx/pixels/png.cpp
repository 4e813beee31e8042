/*
 * Reads and writes PNG pictures through libspng, one row at a time. PNG rows run from the top
 * while a bitmap's data starts with the bottom row, so both directions turn the picture over.
 * PngSize and DecodePng share Open, which reads just the header; pixels are touched only in
 * DecodePng. Reading reports failure as an empty result, writing by an exception from Check.
 */
#include <spng.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/owned.h"
#include "engine/gfx/pixels/codecs.h"

namespace coloring {
namespace {

using Context = Owned<spng_ctx, spng_ctx_free>;

constexpr std::size_t kMaxMetadataBytes = 8 << 20;
// Drawings are saved while the user waits; higher levels take several times as long for a tenth less.
constexpr int kCompressionLevel = 2;

// Gives an empty context on failure, and `header` is filled only on success. The library reads
// from `file` in place, so those bytes must outlive the context.
Context Open(ByteView file, spng_ihdr& header) {
  Context context(spng_ctx_new(0));
  if (!context || spng_set_chunk_limits(context.get(), kMaxMetadataBytes, kMaxMetadataBytes) != 0 ||
      spng_set_png_buffer(context.get(), file.data(), file.size()) != 0 || spng_get_ihdr(context.get(), &header) != 0) {
    context.reset();
  }
  return context;
}

// A tRNS chunk gives alpha to palette, grey or RGB pictures whose colour type has none; the getter
// returns 0 only when there is one.
bool HasTransparency(spng_ctx* context, const spng_ihdr& header) {
  spng_trns transparentColors{};
  return header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA || header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA ||
         spng_get_trns(context, &transparentColors) == 0;
}

int Append(spng_ctx* /*context*/, void* file, void* data, std::size_t length) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  static_cast<Bytes*>(file)->insert(static_cast<Bytes*>(file)->end(), bytes, bytes + length);
  return 0;
}

// SPNG_EOI is how the library says that the last row is done, so it is no failure.
void Check(int result) {
  if (result != 0 && result != SPNG_EOI) throw std::runtime_error(std::string("PNG: ") + spng_strerror(result));
}

}  // namespace

std::optional<glm::ivec2> PngSize(ByteView file) {
  spng_ihdr header{};
  if (!Open(file, header)) return std::nullopt;
  return glm::ivec2(header.width, header.height);
}

std::optional<Bitmap> DecodePng(ByteView file) {
  spng_ihdr header{};
  const Context context = Open(file, header);
  if (!context) return std::nullopt;
  const bool hasAlpha = HasTransparency(context.get(), header);
  Bitmap bitmap{{header.width, header.height}, hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24};
  // The size must have been checked before, since value() throws when there is no byte size.
  bitmap.data.resize(Bitmap::ByteSize(bitmap.size, bitmap.format).value());

  // With the progressive flag and no buffer this only prepares decoding; the loop below fetches
  // the rows.
  int result = spng_decode_image(context.get(), nullptr, 0, hasAlpha ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8,
                                 SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
  if (result != 0) return std::nullopt;
  const std::size_t rowBytes = bitmap.data.size() / header.height;
  // An interlaced picture visits a row in several passes and out of order, so the place comes from
  // row_num, not from a counter. In a picture 4 rows high, row 0 goes to row 3 of the bitmap.
  for (spng_row_info row{}; result == 0 && (result = spng_get_row_info(context.get(), &row)) == 0;) {
    result = spng_decode_row(context.get(), &bitmap.data[(header.height - 1 - row.row_num) * rowBytes], rowBytes);
  }
  // Any other end means damaged or truncated data, and the half-filled bitmap is dropped.
  if (result != SPNG_EOI) return std::nullopt;
  return bitmap;
}

Bytes EncodePng(const Bitmap& bitmap) {
  const TextureFormat format = HasAlpha(bitmap.format) ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  if (bitmap.format != format || !bitmap.IsValid()) return EncodePng(bitmap.Converted(format));

  // Declared before the context, which keeps a pointer to it through Append, and so destroyed
  // after it.
  Bytes file;
  const Context context(spng_ctx_new(SPNG_CTX_ENCODER));
  spng_ihdr header{.width = static_cast<std::uint32_t>(bitmap.size.x),
                   .height = static_cast<std::uint32_t>(bitmap.size.y),
                   .bit_depth = 8,
                   .color_type = static_cast<std::uint8_t>(HasAlpha(format) ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA
                                                                            : SPNG_COLOR_TYPE_TRUECOLOR)};
  Check(spng_set_png_stream(context.get(), Append, &file));
  Check(spng_set_ihdr(context.get(), &header));
  Check(spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel));
  Check(spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP));
  // Only starts the encoding; finalizing writes the end of the file after the last row below.
  Check(spng_encode_image(context.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));
  const std::size_t rowBytes = bitmap.data.size() / bitmap.size.y;
  for (int y = bitmap.size.y - 1; y >= 0; --y)
    Check(spng_encode_row(context.get(), &bitmap.data[y * rowBytes], rowBytes));
  return file;
}

}  // namespace coloring
