/*
 * Converts pixels to the layout that the PNG will hold, encodes them in memory, and only then
 * opens the file, so an encoding error leaves an existing file alone. An `Encoder` sets its header
 * when constructed, and a palette has to follow before `Write`, which finalizes the image. That
 * makes each `Encoder` good for one picture.
 */
#include "common/png.h"

#include <fmt/format.h>
#include <spng.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace coloring::art {
namespace {

void Check(int error) {
  if (error) throw std::runtime_error(fmt::format("cannot encode a PNG: {}", spng_strerror(error)));
}

class Encoder {
 public:
  Encoder(std::uint32_t width, std::uint32_t height, spng_color_type type, std::uint8_t depth = 8) {
    spng_ihdr header{
        .width = width, .height = height, .bit_depth = depth, .color_type = static_cast<std::uint8_t>(type)};
    Check(spng_set_option(Get(), SPNG_ENCODE_TO_BUFFER, 1));
    Check(spng_set_ihdr(Get(), &header));
  }

  spng_ctx* Get() const { return _context.get(); }

  void Write(std::span<const std::uint8_t> pixels, const std::filesystem::path& file) const {
    Check(spng_encode_image(Get(), pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
    std::size_t size = 0;
    int error = 0;
    // The library allocates this buffer with malloc and leaves it to the caller to free.
    const std::unique_ptr<void, decltype(&std::free)> bytes(spng_get_png_buffer(Get(), &size, &error), &std::free);
    Check(error);

    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(static_cast<const char*>(bytes.get()), static_cast<std::streamsize>(size));
    // Flushing here brings out late write errors, and a file that failed to open is caught too.
    if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  }

 private:
  std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> _context{spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free};
};

}  // namespace

void WritePng(const Image& image, const std::filesystem::path& file) {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(image.Pixels().size_bytes());
  for (const std::uint32_t pixel : image.Pixels()) {
    const std::uint32_t alpha = pixel >> 24;
    // Divides the alpha back out, rounding to nearest: channel 64 at alpha 128 gives (16320 + 64)
    // / 128 = 128. Alpha 0 would divide by zero, so such pixels become 0.
    for (const int shift : {16, 8, 0}) rgba.push_back(alpha ? ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha : 0);
    rgba.push_back(alpha);
  }
  Encoder(image.Width(), image.Height(), SPNG_COLOR_TYPE_TRUECOLOR_ALPHA).Write(rgba, file);
}

void WriteInkPng(std::span<const std::uint8_t> alpha, int width, const std::filesystem::path& file) {
  // The step is 17, and 15 * 17 = 255, so the top level is fully opaque.
  constexpr int kLevels = 16, kStep = 255 / (kLevels - 1);
  spng_plte black{.n_entries = kLevels};
  spng_trns ramp{.n_type3_entries = kLevels};
  for (int level = 0; level < kLevels; ++level) ramp.type3_alpha[level] = level * kStep;

  // Rounds to the nearest level: 144 gives 152 / 17 = 8, and 145 gives 153 / 17 = 9.
  const auto levelAt = [&](std::size_t pixel) { return (alpha[pixel] + kStep / 2) / kStep; };
  std::vector<std::uint8_t> pairs(alpha.size() / 2);
  // The left pixel takes the high four bits: levels 15 and 3 make 0xF3. An even width lets each
  // row end on a whole byte.
  for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = levelAt(2 * i) << 4 | levelAt(2 * i + 1);

  const Encoder encoder(width, alpha.size() / width, SPNG_COLOR_TYPE_INDEXED, 4);
  Check(spng_set_plte(encoder.Get(), &black));
  Check(spng_set_trns(encoder.Get(), &ramp));
  encoder.Write(pairs, file);
}

}  // namespace coloring::art
