// The shaders of the run, each compiled when it is first used.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/gfx/gpu/gl_object.h"

namespace coloring {

class Program {
 public:
  // shaders/mesh.vert with shaders/<name>.frag. Throws, with the compiler's message, if that fails.
  static Program& Named(std::string_view name);

  explicit Program(std::string_view name);

  void Use() const { glUseProgram(_program.Name()); }

  // -1, which GL ignores, for a uniform that the shader lacks.
  GLint Uniform(std::string_view name);

 private:
  GlObject _program{GlObject::Kind::Program};
  std::map<std::string, GLint, std::less<>> _uniforms;
};

}  // namespace coloring
