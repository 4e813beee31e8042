// Compresses buffers as zlib streams. For any thread.
#pragma once

#include <cstddef>

#include "engine/core/bytes.h"

namespace coloring {

// More than the largest picture the app keeps.
inline constexpr std::size_t kMaxDecompressedSize = std::size_t{256} << 20;

// From level 0, which only stores, to 10.
Bytes Compress(ByteView bytes, int level);

// Throws CorruptData for anything but a whole stream that holds at most maxSize bytes.
Bytes Decompress(ByteView stream, std::size_t maxSize = kMaxDecompressedSize);

// The same for a stream that must hold exactly that many bytes, in one pass.
Bytes DecompressExactly(ByteView stream, std::size_t size);

}  // namespace coloring
