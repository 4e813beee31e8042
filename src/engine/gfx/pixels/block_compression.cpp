/*
 * Converts between RGBA pixels and DXT blocks, using stb to compress and its own code to
 * decompress. Whole bitmaps and single pixels are read through the same DecodeBlock, so they
 * agree. Blocks are stored row by row, and those that stick out over the right or bottom edge are
 * filled up when written and cut off when read.
 */
#include "engine/gfx/pixels/block_compression.h"

#include <algorithm>
#include <cstring>

#define STB_DXT_STATIC
#define STB_DXT_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_dxt.h>
#pragma GCC diagnostic pop

namespace coloring {
namespace {

using Block = std::array<Color32, kBlockSide * kBlockSide>;

std::uint64_t LittleEndian(const std::uint8_t* bytes, int count) {
  std::uint64_t value = 0;
  // Widened before the shift, which reaches 40 bits for the six bytes of alpha choices.
  for (int i = 0; i < count; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
  return value;
}

Color32 From565(std::uint64_t packed) {
  const auto widen = [](std::uint64_t value, int bits) {
    // Repeats the top bits at the bottom, so that the full range is reached: for five bits, 31
    // becomes 248 | 7 = 255 and 16 becomes 128 | 4 = 132.
    return static_cast<std::uint8_t>(value << (8 - bits) | value >> (2 * bits - 8));
  };
  return {widen(packed >> 11, 5), widen(packed >> 5 & 63, 6), widen(packed & 31, 5)};
}

std::uint8_t Between(int from, int to, int step, int steps) {
  return static_cast<std::uint8_t>((from * (steps - step) + to * step) / steps);
}

Color32 Between(Color32 from, Color32 to, int step, int steps) {
  return {Between(from.r, to.r, step, steps), Between(from.g, to.g, step, steps), Between(from.b, to.b, step, steps)};
}

Block DecodeColors(const std::uint8_t* bytes, bool alwaysFourColors) {
  const std::uint64_t first = LittleEndian(bytes, 2), second = LittleEndian(bytes + 2, 2);
  std::array<Color32, 4> palette{From565(first), From565(second)};
  // The order of the two packed colours selects the mode. Three-colour blocks have one midpoint
  // and leave the last entry at its default; blocks with separate alphas do not use that mode.
  if (alwaysFourColors || first > second) {
    palette[2] = Between(palette[0], palette[1], 1, 3);
    palette[3] = Between(palette[0], palette[1], 2, 3);
  } else {
    palette[2] = Between(palette[0], palette[1], 1, 2);
  }
  Block block;
  const std::uint64_t choices = LittleEndian(bytes + 4, 4);
  // Two bits per pixel, from the lowest up: pixel 5 has bits 10 and 11.
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = palette[choices >> (2 * i) & 3];
  return block;
}

// Writes only the alphas, so the colours must be decoded first.
void DecodeAlphas(const std::uint8_t* bytes, Block& block) {
  std::array<std::uint8_t, 8> palette{bytes[0], bytes[1], 0, 0, 0, 0, 0, 255};
  const int steps = bytes[0] > bytes[1] ? 7 : 5;
  // Seven steps fill entries 2 to 7, overwriting the 255 at the end; five fill 2 to 5 and leave 0
  // and 255 as the last two. From 255 to 0 in seven steps, entry 2 is 255 * 6 / 7 = 218.
  for (int step = 1; step < steps; ++step) palette[step + 1] = Between(bytes[0], bytes[1], step, steps);
  const std::uint64_t choices = LittleEndian(bytes + 2, 6);
  for (std::size_t i = 0; i < block.size(); ++i) block[i].a = palette[choices >> (3 * i) & 7];
}

Block DecodeBlock(const Bitmap& compressed, glm::ivec2 place) {
  // The place counts blocks, not pixels: with three blocks to a row, (1, 2) is block 7.
  const std::size_t index = place.y * BlockCount(compressed.size).x + place.x;
  const std::uint8_t* bytes = &compressed.data[index * BlockBytes(compressed.format)];
  if (compressed.format == TextureFormat::DXT1) return DecodeColors(bytes, false);
  // Formats other than DXT1 put eight bytes of alphas before the colours.
  Block block = DecodeColors(bytes + 8, true);
  DecodeAlphas(bytes, block);
  return block;
}

}  // namespace

Bitmap CompressBlocks(const Bitmap& rgba, TextureFormat format) {
  // Throws if there is no byte size for these dimensions and format.
  Bitmap result{rgba.size, format, Bytes(Bitmap::ByteSize(rgba.size, format).value())};
  const glm::ivec2 blocks = BlockCount(rgba.size);
  std::uint8_t* out = result.data.data();
  for (int blockY = 0; blockY < blocks.y; ++blockY) {
    for (int blockX = 0; blockX < blocks.x; ++blockX, out += BlockBytes(format)) {
      std::array<std::uint8_t, sizeof(Block)> block;
      for (int i = 0; i < kBlockSide * kBlockSide; ++i) {
        // A block that sticks out repeats the edge.
        const std::size_t x = std::min(blockX * kBlockSide + i % kBlockSide, rgba.size.x - 1);
        // At a height of 6, the second row of blocks reads the rows 4, 5, 5 and 5.
        const std::size_t y = std::min(blockY * kBlockSide + i / kBlockSide, rgba.size.y - 1);
        std::memcpy(&block[4 * i], &rgba.data[4 * (y * rgba.size.x + x)], 4);
      }
      stb_compress_dxt_block(out, block.data(), HasAlpha(format), STB_DXT_NORMAL);
    }
  }
  return result;
}

Bitmap DecompressBlocks(const Bitmap& compressed) {
  const glm::ivec2 size = compressed.size;
  Bitmap result{size, TextureFormat::RGBA32, Bytes(Bitmap::ByteSize(size, TextureFormat::RGBA32).value())};
  for (int y = 0; y < size.y; y += kBlockSide) {
    for (int x = 0; x < size.x; x += kBlockSide) {
      const Block block = DecodeBlock(compressed, glm::ivec2(x, y) / kBlockSide);
      // In a bitmap 6 pixels wide, the second block gives only 2 pixels, or 8 bytes, to each row.
      const std::size_t rowBytes = 4 * std::min(kBlockSide, size.x - x);
      for (int row = 0; row < std::min(kBlockSide, size.y - y); ++row) {
        std::memcpy(&result.data[4 * (static_cast<std::size_t>(y + row) * size.x + x)], &block[row * kBlockSide],
                    rowBytes);
      }
    }
  }
  return result;
}

Color32 DecompressPixel(const Bitmap& compressed, glm::ivec2 at) {
  // Decodes a whole block for one pixel: (6, 5) is entry 1 * 4 + 2 = 6 of block (1, 1). The
  // position must lie within the bitmap.
  return DecodeBlock(compressed, at / kBlockSide)[at.y % kBlockSide * kBlockSide + at.x % kBlockSide];
}

}  // namespace coloring
