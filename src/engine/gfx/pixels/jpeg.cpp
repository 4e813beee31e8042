#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/gfx/pixels/codecs.h"

// It relies on <cstdio> having been included.
#include <jpeglib.h>

namespace coloring {
namespace {

constexpr int kFullColorQuality = 90;

// One use of libjpeg, which reports an error by a jump.
template <class Info>
class Codec {
 public:
  Codec() {
    info.err = jpeg_std_error(&_errors);
    info.client_data = &_onError;
    _errors.error_exit = [](j_common_ptr common) { std::longjmp(*static_cast<std::jmp_buf*>(common->client_data), 1); };
    // A warning means damaged data, which the library would fill in with grey.
    _errors.emit_message = [](j_common_ptr common, int level) {
      if (level < 0) common->err->error_exit(common);
    };
  }
  ~Codec() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&info)); }
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;

  // The steps must hold nothing that has a destructor.
  template <class Steps>
  bool Try(Steps steps) {
    if (setjmp(_onError) != 0) return false;
    steps();
    return true;
  }

  Info info{};

 private:
  jpeg_error_mgr _errors{};
  std::jmp_buf _onError{};
};

using Decoder = Codec<jpeg_decompress_struct>;

std::optional<glm::ivec2> ReadHeader(Decoder& decoder, ByteView file) {
  const bool read = decoder.Try([&] {
    jpeg_create_decompress(&decoder.info);
    jpeg_mem_src(&decoder.info, file.data(), file.size());
    jpeg_read_header(&decoder.info, TRUE);
  });
  if (!read) return std::nullopt;
  return glm::ivec2(decoder.info.image_width, decoder.info.image_height);
}

// Scan lines count from the top.
JSAMPROW RowOf(Bitmap& rgb, std::size_t scanLine) { return &rgb.data[(rgb.size.y - 1 - scanLine) * rgb.size.x * 3]; }

}  // namespace

std::optional<glm::ivec2> JpegSize(ByteView file) {
  Decoder decoder;
  return ReadHeader(decoder, file);
}

std::optional<Bitmap> DecodeJpeg(ByteView file) {
  Decoder decoder;
  const std::optional<glm::ivec2> size = ReadHeader(decoder, file);
  if (!size) return std::nullopt;
  Bitmap bitmap = Bitmap::Filled(*size, {}, TextureFormat::RGB24);
  const bool decoded = decoder.Try([&bitmap, &info = decoder.info] {
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = RowOf(bitmap, info.output_scanline);
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
  });
  if (!decoded) return std::nullopt;
  return bitmap;
}

Bytes EncodeJpeg(const Bitmap& bitmap, int quality) {
  Bitmap rgb = bitmap.Converted(TextureFormat::RGB24);
  unsigned char* file = nullptr;
  unsigned long length = 0;
  Codec<jpeg_compress_struct> encoder;
  const bool encoded = encoder.Try([&, &info = encoder.info] {
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &file, &length);
    info.image_width = rgb.size.x;
    info.image_height = rgb.size.y;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    // Colour at half resolution bleeds across the thin lines of a drawing.
    if (quality >= kFullColorQuality) info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
      JSAMPROW row = RowOf(rgb, info.next_scanline);
      jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
  });
  // Only finishing makes `file` point at the buffer that the library ended up with.
  if (!encoded) throw std::runtime_error("JPEG: the picture could not be encoded");
  const std::unique_ptr<unsigned char, decltype(&std::free)> buffer(file, std::free);
  return {file, file + length};
}

}  // namespace coloring
