// DXT1 and DXT5, which store each four by four pixels as one block.
#pragma once

#include "engine/gfx/bitmap.h"

namespace coloring {

inline constexpr int kBlockSide = 4;

constexpr std::size_t BlockBytes(TextureFormat format) { return format == TextureFormat::DXT1 ? 8 : 16; }
inline glm::ivec2 BlockCount(glm::ivec2 size) { return (size + kBlockSide - 1) / kBlockSide; }

// From and to RGBA32.
Bitmap CompressBlocks(const Bitmap& rgba, TextureFormat format);
Bitmap DecompressBlocks(const Bitmap& compressed);

Color32 DecompressPixel(const Bitmap& compressed, glm::ivec2 at);

}  // namespace coloring
