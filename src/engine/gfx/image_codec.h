// PNG and JPEG, for any thread and without GL.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/gfx/bitmap.h"

namespace coloring {

// No file, however it lies about itself, makes the decoder allocate more than this many pixels.
inline constexpr std::int64_t kMaxDecodedPixels = 8192 * 4096;

// Tells PNG from JPEG by the content; nothing for anything else, or for a damaged, cut or oversized file. Without a
// format the result is RGBA32 if the file has transparency, else RGB24.
std::optional<Bitmap> DecodeImage(ByteView file, std::optional<TextureFormat> format = {});

// The size from the file's header, without decoding it.
std::optional<glm::ivec2> ImageSize(ByteView file);

// Both throw for a bitmap that is not valid. JPEG drops alpha; its quality runs from 1 to 100.
Bytes EncodePng(const Bitmap& bitmap);
Bytes EncodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace coloring
