// A picture that can be drawn, and drawn into. It reaches the GPU only when it is first needed there, so logic can
// make and pass textures without a GL context. Main thread only; other threads work with Bitmap.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/gfx/bitmap.h"

namespace coloring {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

struct TextureOptions {
  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Clamp;
  bool mipmaps = false;  // For pictures that are shown at less than half their size.
  // Keeps the bitmap after the upload, at the cost of its memory, so that reading is quick and exact.
  bool keepPixels = false;
};

class Texture;
class GpuTexture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // Throws for a bitmap that is not valid.
  static TexturePtr Create(Bitmap bitmap, TextureOptions options = {});

  // Transparent (black, in a format without alpha) until something is drawn into it. Any texture can be drawn into.
  static TexturePtr CreateTarget(glm::ivec2 size, TextureFormat format = TextureFormat::RGBA32,
                                 TextureOptions options = {});

  Texture(glm::ivec2 size, TextureFormat format, TextureOptions options);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  glm::ivec2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  TextureFormat Format() const { return _format; }

  const TextureOptions& Options() const { return _options; }
  void SetFilter(FilterMode filter);

  // Takes on the bitmap's size and format too.
  void SetPixels(Bitmap bitmap);

  // In the texture's own format. What has to come back from the GPU has been premultiplied, so translucent colours
  // may be rounded and fully transparent ones are black.
  Bitmap Read() const;
  Bitmap Read(PixelRect area) const;
  Color32 ReadPixel(glm::ivec2 at) const;  // Outside the texture, the nearest one.

  // Resamples the picture in place.
  void Resize(glm::ivec2 size);

  // ---- For the renderer

  // Changes whenever the texture may look different.
  std::uint64_t Version() const { return _version; }
  bool IsOpaque() const { return _isOpaque; }
  GpuTexture& ForSampling() const;
  GpuTexture& ForDrawing();  // Only what was drawn into it earlier is sure to be there still.

 private:
  bool IsUploaded() const;
  void CountAsRecentlyDrawn() const;
  void Changed();

  glm::ivec2 _size;
  TextureFormat _format;
  TextureOptions _options;
  bool _isOpaque;
  std::uint64_t _version = 0;
  mutable std::optional<Bitmap> _pixels;
  mutable std::unique_ptr<GpuTexture> _gpu;
};

}  // namespace coloring
