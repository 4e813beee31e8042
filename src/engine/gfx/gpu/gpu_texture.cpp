/*
 * Keeps a picture in GL with its colour premultiplied, and converts on the way in and out. Upload
 * multiplies by alpha and Read divides it out again. Uploaded pictures bring their own mipmaps;
 * drawing into a texture marks them stale, and the next bind for sampling makes them anew, so
 * several draws in a row cost one remake.
 */
#include "engine/gfx/gpu/gpu_texture.h"

#include <bit>
#include <utility>

#include "engine/gfx/pixels/alpha.h"

namespace coloring {

GpuTexture::GpuTexture(glm::ivec2 size, TextureFormat format, bool mipmaps)
    : _layout(HasAlpha(format) ? GL_RGBA : GL_RGB), _canBeDrawnInto(true), _hasMipmaps(mipmaps) {
  Allocate(size, format);
}

// All colour is stored as RGBA. Software GL compiles each shader anew for every format that it samples, and would
// decode compressed blocks in every frame.
GpuTexture::GpuTexture(Bitmap bitmap, bool mipmaps)
    : _layout(bitmap.format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA),
      _canBeDrawnInto(bitmap.format == TextureFormat::RGBA32 || bitmap.format == TextureFormat::ARGB32),
      _hasMipmaps(mipmaps),
      _mipmapsAreStale(false) {
  Allocate(bitmap.size, bitmap.format);
  if (IsCompressed(bitmap.format)) bitmap = bitmap.Converted(TextureFormat::RGBA32);
  // Making the mipmaps here is quicker than the shaders that software GL would first compile for it.
  int level = 0;
  // A 4 by 2 picture uploads 4 by 2 and 2 by 1 in the loop, and the final 1 by 1 after it. Without
  // mipmaps the loop is skipped and only level 0 is uploaded.
  for (; mipmaps && bitmap.size != glm::ivec2(1); ++level) {
    Bitmap half = bitmap.Resized(glm::max(bitmap.size / 2, 1));
    // The smaller picture is made before this, since uploading takes the larger one away.
    Upload(level, std::exchange(bitmap, std::move(half)));
  }
  Upload(level, std::move(bitmap));
}

void GpuTexture::Allocate(glm::ivec2 size, TextureFormat format) {
  // One level for each halving of the longer side down to 1: 256 has a bit width of 9, for the
  // sizes 256 to 1. This has to match the number of levels uploaded.
  const auto levels = static_cast<GLsizei>(_hasMipmaps ? std::bit_width<unsigned>(glm::max(size.x, size.y)) : 1);
  const GLenum storage = _layout == GL_RED ? GL_R8 : _layout == GL_RGB ? GL_RGB8 : GL_RGBA8;
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, levels, storage, size.x, size.y);
  if (format != TextureFormat::Alpha8) return;
  // Premultiplied white has its alpha in every channel.
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    // An uploaded alpha picture keeps its alpha in the single red channel, while one made to be
    // drawn into keeps it in the alpha channel.
    glTexParameteri(GL_TEXTURE_2D, channel, _layout == GL_RED ? GL_RED : GL_ALPHA);
  }
}

void GpuTexture::Upload(int level, Bitmap pixels) {
  const TextureFormat format = _layout == GL_RED   ? TextureFormat::Alpha8
                               : _layout == GL_RGB ? TextureFormat::RGB24
                                                   : TextureFormat::RGBA32;
  if (pixels.format != format) pixels = pixels.Converted(format);
  if (format == TextureFormat::RGBA32) Premultiply(pixels.data);
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  // GL expects rows to start at multiples of four bytes by default. A row of five RGB pixels has
  // 15 bytes, so each following row would be read from the wrong place.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.size.x, pixels.size.y, _layout, GL_UNSIGNED_BYTE,
                  pixels.data.data());
}

Bitmap GpuTexture::Read(PixelRect area) {
  Bitmap pixels = Bitmap::Filled(area.size, {0, 0, 0, 0});
  BindForReading();
  glReadPixels(area.min.x, area.min.y, area.size.x, area.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
  if (_layout == GL_RGBA) Unpremultiply(pixels.data);
  // The swizzle applies to sampling but not to reading back. The alpha arrives in red and is moved
  // by hand, with white as the colour.
  if (_layout == GL_RED) {
    for (std::uint8_t *pixel = pixels.data.data(), *end = pixel + pixels.data.size(); pixel != end; pixel += 4) {
      pixel[3] = pixel[0];
      pixel[0] = pixel[1] = pixel[2] = 255;
    }
  }
  return pixels;
}

void GpuTexture::BindForSampling() {
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  // The texture must be bound by now, as mipmaps are made for the bound one. The flag is cleared
  // in the same step.
  if (_hasMipmaps && std::exchange(_mipmapsAreStale, false)) glGenerateMipmap(GL_TEXTURE_2D);
}

void GpuTexture::BindForDrawing() {
  BindFramebuffer(GL_DRAW_FRAMEBUFFER);
  // Set on binding, whether or not anything is then drawn.
  _mipmapsAreStale = true;
}

void GpuTexture::BindFramebuffer(GLenum target) {
  // One framebuffer, made when first needed, serves both reading and drawing. It remembers its
  // attachment, so later calls only bind it.
  if (_framebuffer) return glBindFramebuffer(target, _framebuffer->Name());
  glBindFramebuffer(target, _framebuffer.emplace(GlObject::Kind::Framebuffer).Name());
  glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
}

}  // namespace coloring
