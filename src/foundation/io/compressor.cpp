/*
 * Wraps libdeflate's whole-buffer zlib calls, which need the output room up front. Compress asks
 * the library for a bound, Decompress retries with growing buffers, and DecompressExactly is told
 * the size. Each call allocates its own codec and shares no state with others.
 */
#include "foundation/io/compressor.h"

#include <libdeflate.h>

#include <algorithm>
#include <memory>
#include <new>

#include "engine/core/owned.h"
#include "foundation/io/corrupt_data.h"

namespace coloring {
namespace {

constexpr int kMaxLevel = 10;

// No stream can hold more than this many times its own size.
constexpr std::size_t kMaxRatio = 1032;

// Cuts `out` down to the content; false if the content is more than `out` holds.
bool Inflate(ByteView stream, Bytes& out) {
  const Owned<libdeflate_decompressor, libdeflate_free_decompressor> decompressor(libdeflate_alloc_decompressor());
  if (!decompressor) throw std::bad_alloc();
  std::size_t size = 0;
  const libdeflate_result result =
      libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), out.data(), out.size(), &size);
  if (result == LIBDEFLATE_INSUFFICIENT_SPACE) return false;
  if (result != LIBDEFLATE_SUCCESS) throw CorruptData("The compressed data is damaged");
  out.resize(size);
  return true;
}

}  // namespace

Bytes Compress(ByteView bytes, int level) {
  const Owned<libdeflate_compressor, libdeflate_free_compressor> compressor(
      libdeflate_alloc_compressor(std::clamp(level, 0, kMaxLevel)));
  if (!compressor) throw std::bad_alloc();
  // Left uninitialised: a drawing touches only a small part of it.
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), bytes.size());
  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(bound);
  // Cannot run out of room, since the bound covers the worst case for this input.
  const std::size_t size = libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), buffer.get(), bound);
  return {buffer.get(), buffer.get() + size};
}

Bytes Decompress(ByteView stream, std::size_t maxSize) {
  constexpr std::size_t kFirstGuess = 256 << 10;
  // Keeps a short stream from claiming a huge buffer: 1,000 bytes can get at most 1,032,000.
  const std::size_t limit = std::min(maxSize, stream.size() * kMaxRatio);
  // A stream of 100,000 bytes tries 400,000 first, then 1,600,000, inflating from the start each
  // time.
  for (std::size_t room = std::max(kFirstGuess, stream.size() * 4);; room *= 4) {
    Bytes out(std::min(room, limit));
    if (Inflate(stream, out)) return out;
    // The attempt just made already had the full limit.
    if (room >= limit) throw CorruptData("The compressed data is too large");
  }
}

Bytes DecompressExactly(ByteView stream, std::size_t size) {
  if (size <= std::min(kMaxDecompressedSize, stream.size() * kMaxRatio)) {
    Bytes out(size);
    // Inflate trims the buffer, so content that is too short shows up as a different size.
    if (Inflate(stream, out) && out.size() == size) return out;
  }
  throw CorruptData("The compressed data does not have the expected size");
}

}  // namespace coloring
