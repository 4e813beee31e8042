/*
 * Converts RGBA pixels in place between straight and premultiplied alpha; the size must be a
 * multiple of four bytes, or the loops miss their end.
 */
#include "engine/gfx/pixels/alpha.h"

#include <algorithm>

namespace coloring {

void Premultiply(Bytes& rgba) {
  for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int c = 0; c < 3; ++c) pixel[c] = MultiplyBytes(pixel[c], alpha);
  }
}

void Unpremultiply(Bytes& rgba) {
  for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
    const unsigned alpha = pixel[3];
    // At alpha 0 the colour is lost and the division impossible.
    if (alpha == 255 || alpha == 0) continue;
    // Rounding can cost a step: 200 at alpha 128 is premultiplied to 100 and comes back as 199.
    // The limit catches colours greater than their alpha.
    for (int c = 0; c < 3; ++c)
      pixel[c] = static_cast<std::uint8_t>(std::min((pixel[c] * 255 + alpha / 2) / alpha, 255u));
  }
}

bool AllOpaque(ByteView rgba) {
  for (std::size_t i = 3; i < rgba.size(); i += 4) {
    if (rgba[i] != 255) return false;
  }
  return true;
}

}  // namespace coloring
