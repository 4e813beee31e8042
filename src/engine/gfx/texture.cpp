/*
 * Keeps a picture as a bitmap in _pixels, as a GPU texture in _gpu, or as both, and moves it
 * between them on demand. Create and SetPixels fill the bitmap; ForSampling uploads it and, unless
 * it is to be kept, gives it up; ForDrawing drops it, since the GPU then holds the newer picture.
 * Reading prefers the bitmap and falls back on the GPU. Code that alters the picture calls
 * Changed, which moves the version on and invalidates the scene.
 */
#include "engine/gfx/texture.h"

#include <deque>
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/gfx/gpu/gpu_texture.h"
#include "engine/gfx/pixels/alpha.h"
#include "engine/scene/scene.h"

namespace coloring {
namespace {

constexpr Color32 kNothing{0, 0, 0, 0};

// On the GPU a compressed texture takes up to eight times its size, so only a few screenfuls of them stay there.
constexpr std::size_t kMaxExpanded = 32;
// Weak, so that a place in this queue does not keep a texture alive.
PerRun<std::deque<std::weak_ptr<const Texture>>> expanded;  // The longest undrawn first.

// Pixels are examined in RGBA32 alone; another format with alpha counts as translucent, whatever
// it holds.
bool LooksOpaque(const Bitmap& bitmap) {
  return !HasAlpha(bitmap.format) || (bitmap.format == TextureFormat::RGBA32 && AllOpaque(bitmap.data));
}

TextureFormat Uncompressed(TextureFormat format) {
  return !IsCompressed(format) ? format : HasAlpha(format) ? TextureFormat::RGBA32 : TextureFormat::RGB24;
}

}  // namespace

TexturePtr Texture::Create(Bitmap bitmap, TextureOptions options) {
  if (!bitmap.IsValid()) throw std::invalid_argument("A texture needs a valid bitmap");
  auto texture = std::make_shared<Texture>(bitmap.size, bitmap.format, options);
  texture->_isOpaque = LooksOpaque(bitmap);
  texture->_pixels = std::move(bitmap);
  return texture;
}

TexturePtr Texture::CreateTarget(glm::ivec2 size, TextureFormat format, TextureOptions options) {
  return std::make_shared<Texture>(size, Uncompressed(format), options);
}

Texture::Texture(glm::ivec2 size, TextureFormat format, TextureOptions options)
    : _size(size), _format(format), _options(options), _isOpaque(!HasAlpha(format)) {
  if (!Bitmap::ByteSize(size, format)) throw std::invalid_argument("A texture cannot have that size or format");
}

Texture::~Texture() = default;

void Texture::SetFilter(FilterMode filter) {
  if (std::exchange(_options.filter, filter) != filter) Changed();
}

void Texture::SetPixels(Bitmap bitmap) {
  if (!bitmap.IsValid()) throw std::invalid_argument("A texture needs a valid bitmap");
  _size = bitmap.size;
  _format = bitmap.format;
  _isOpaque = LooksOpaque(bitmap);
  _pixels = std::move(bitmap);
  // The old upload shows the former picture, perhaps in another size or format. The next
  // ForSampling makes a new one.
  _gpu.reset();
  Changed();
}

Bitmap Texture::Read() const { return _pixels ? *_pixels : Read({{}, _size}); }

Bitmap Texture::Read(PixelRect area) const {
  if (_pixels) return _pixels->Cropped(area);
  if (!IsUploaded()) return Bitmap::Filled(area.size, kNothing, _format);
  if (_format == TextureFormat::RGBA32) return _gpu->Read(area);
  if (IsCompressed(_format)) return _gpu->Read(area).Converted(_format);

  // The GPU gives RGBA. Strips spare a second whole picture, whose fresh memory costs more than the conversion does.
  constexpr int kStripHeight = 16;
  Bitmap pixels{area.size, _format};
  pixels.data.reserve(Bitmap::ByteSize(area.size, _format).value());
  for (int y = 0; y < area.size.y; y += kStripHeight) {
    // The last strip may be shorter: a height of 40 is read as 16, 16 and 8 rows.
    const PixelRect strip{area.min + glm::ivec2(0, y), {area.size.x, std::min(kStripHeight, area.size.y - y)}};
    const Bytes rows = _gpu->Read(strip).Converted(_format).data;
    pixels.data.insert(pixels.data.end(), rows.begin(), rows.end());
  }
  return pixels;
}

Color32 Texture::ReadPixel(glm::ivec2 at) const {
  at = glm::clamp(at, {0, 0}, _size - 1);
  return _pixels ? _pixels->Pixel(at) : Read({at, {1, 1}}).Pixel({});
}

void Texture::Resize(glm::ivec2 size) {
  if (size != _size) SetPixels(_pixels ? _pixels->Resized(size) : Read().Resized(size));
}

GpuTexture& Texture::ForSampling() const {
  // Comes before the early return, so that a texture which is already uploaded still moves to the
  // back of the queue.
  if (IsCompressed(_format)) CountAsRecentlyDrawn();
  if (IsUploaded()) return *_gpu;
  // Compressed pixels are small, and would lose quality on the way back.
  const bool keep = _pixels && (_options.keepPixels || IsCompressed(_format));
  // Read serves the other two cases: it copies a bitmap that stays, and gives a transparent fill
  // where there is none.
  _gpu = std::make_unique<GpuTexture>(_pixels && !keep ? std::move(*_pixels) : Read(), _options.mipmaps);
  if (!keep) _pixels.reset();
  return *_gpu;
}

GpuTexture& Texture::ForDrawing() {
  // A compressed texture changes its format here, to RGBA32 or RGB24, and the new GPU texture does
  // not take over the old picture.
  if (!IsUploaded() || !_gpu->CanBeDrawnInto()) {
    _format = Uncompressed(_format);
    _gpu = std::make_unique<GpuTexture>(_size, _format, _options.mipmaps);
  }
  _pixels.reset();
  // Whatever is drawn may be translucent, so a format with alpha loses the opaque mark that its
  // pixels had earned.
  _isOpaque = !HasAlpha(_format);
  Changed();
  return *_gpu;
}

void Texture::CountAsRecentlyDrawn() const {
  // Taking out this texture's own entry turns the push below into a move to the back. With the
  // expired entries gone too, the front can be locked without a check for null.
  std::erase_if(*expanded, [this](const auto& other) { return other.expired() || other.lock().get() == this; });
  if (expanded->size() == kMaxExpanded) {
    // One that has been drawn into since is no longer compressed, and has no other copy of its pixels.
    if (const auto oldest = expanded->front().lock(); IsCompressed(oldest->_format)) oldest->_gpu.reset();
    expanded->pop_front();
  }
  expanded->push_back(weak_from_this());
}

// A GPU texture that is no longer alive counts as none, so the next use makes another.
bool Texture::IsUploaded() const { return _gpu && _gpu->IsAlive(); }

void Texture::Changed() {
  ++_version;
  if (RunStorage::Exists()) Scene::Invalidate();
}

}  // namespace coloring
