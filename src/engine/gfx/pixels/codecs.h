// The decoders behind image_codec.h.
#pragma once

#include "engine/gfx/image_codec.h"

namespace coloring {

std::optional<glm::ivec2> PngSize(ByteView file);
std::optional<glm::ivec2> JpegSize(ByteView file);

// Only for files whose size has been checked.
std::optional<Bitmap> DecodePng(ByteView file);
std::optional<Bitmap> DecodeJpeg(ByteView file);

}  // namespace coloring
