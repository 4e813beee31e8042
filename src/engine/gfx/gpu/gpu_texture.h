// A texture's premultiplied pixels on the GPU.
#pragma once

#include "engine/gfx/gpu/gl_object.h"
#include "engine/gfx/texture.h"

namespace coloring {

class GpuTexture {
 public:
  // Its content is undefined. It can be drawn into.
  GpuTexture(glm::ivec2 size, TextureFormat format, bool mipmaps);
  GpuTexture(Bitmap bitmap, bool mipmaps);

  bool IsAlive() const { return _texture.IsAlive(); }
  bool CanBeDrawnInto() const { return _canBeDrawnInto; }

  Bitmap Read(PixelRect area);  // RGBA32, with straight alpha.

  // To the active texture unit, with the mipmaps up to date.
  void BindForSampling();
  void BindForReading() { BindFramebuffer(GL_READ_FRAMEBUFFER); }
  void BindForDrawing();

 private:
  void Allocate(glm::ivec2 size, TextureFormat format);
  void Upload(int level, Bitmap patch);
  void BindFramebuffer(GLenum target);

  GlObject _texture{GlObject::Kind::Texture};
  std::optional<GlObject> _framebuffer;
  GLenum _layout;
  bool _canBeDrawnInto;
  bool _hasMipmaps;
  bool _mipmapsAreStale = true;
};

}  // namespace coloring
