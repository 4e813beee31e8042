// Between the straight alpha of bitmaps and the premultiplied alpha of the GPU. All of it is for RGBA32 data.
#pragma once

#include "engine/core/bytes.h"

namespace coloring {

// The product of two values that count in 255ths, rounded.
constexpr std::uint8_t MultiplyBytes(unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

void Premultiply(Bytes& rgba);
void Unpremultiply(Bytes& rgba);
bool AllOpaque(ByteView rgba);

}  // namespace coloring
