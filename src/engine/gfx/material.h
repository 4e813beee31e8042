// A fragment shader and the values of its uniforms.
//
// The shader is the resource shaders/<name>.frag, in GLSL ES 3.00 without a version line. Colours and texels reach it
// premultiplied, and so must its result be. These are declared for it (shaders/prelude.glsl):
//
//   in vec2 vUv;   in vec4 vColor;   uniform sampler2D uTexture;   uniform vec2 uTexelSize;   out vec4 fragColor;
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/gfx/texture.h"

namespace coloring {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  using Vec4 = std::array<float, 4>;
  using Value = std::variant<float, glm::vec2, Vec4, Color, TexturePtr>;  // A null texture is white.
  using Values = std::map<std::string, Value, std::less<>>;

  explicit Material(std::string shader) : _shader(std::move(shader)) {}
  static MaterialPtr Create(std::string shader) { return std::make_shared<Material>(std::move(shader)); }

  const std::string& Shader() const { return _shader; }

  // The name is the uniform's; one that the shader lacks is ignored.
  Material& Set(std::string_view name, Value value);

  const Values& GetValues() const { return _values; }

  // Changes whenever a value does, or one of the textures.
  std::uint64_t Version() const;

 private:
  std::string _shader;
  Values _values;
  std::uint64_t _version = 0;
};

}  // namespace coloring
