// Owns one GL object. It is deleted with its owner or at the end of the run, whichever comes first, so a texture that
// outlives the run never touches a context that is gone.
#pragma once

#include <GLES3/gl3.h>

#include <memory>

namespace coloring {

class GlObject {
 public:
  enum class Kind { Texture, Framebuffer, Buffer, VertexArray, Sampler, Program, VertexShader, FragmentShader };

  // Throws without a current context.
  explicit GlObject(Kind kind);
  ~GlObject();
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  GLuint Name() const { return _name; }
  bool IsAlive() const { return !_run.expired(); }

  struct Registry;

 private:
  Kind _kind;
  GLuint _name;
  std::weak_ptr<Registry> _run;
};

}  // namespace coloring
