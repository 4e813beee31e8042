/*
 * Carries a draw state over to GL. Apply selects the program, fills in its uniforms, and then sets
 * blending and the scissor. Each texture it meets takes the next free unit, together with a
 * sampler object that decides filtering and wrapping in place of the texture's own parameters.
 * That way one texture can be sampled differently from draw to draw. Samplers are kept by their
 * settings and shared between draws.
 */
#include "engine/gfx/gpu/draw_state.h"

#include "engine/core/per_run.h"
#include "engine/gfx/gpu/gpu_texture.h"
#include "engine/gfx/gpu/program.h"
#include "engine/gfx/mesh.h"

namespace coloring {
namespace {

struct SamplerSettings {
  GLint minFilter, magFilter, wrapU, wrapV;

  // The ordering is what lets the settings be the key of a map.
  auto operator<=>(const SamplerSettings&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

struct Shared {
  std::map<SamplerSettings, GlObject> samplers;
  TexturePtr white = Texture::Create(Bitmap::Filled({1, 1}, kWhite32));
};
PerRun<Shared> shared;

SamplerSettings SettingsFor(const TextureOptions& options, Sampling sampling) {
  const GLint wrap = options.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  if (sampling == Sampling::OneToOne || options.filter == FilterMode::Point)
    return {GL_NEAREST, GL_NEAREST, wrap, wrap};
  // One level is sharper than a mix of two, and half the work.
  const GLint minFilter = options.mipmaps && sampling != Sampling::FullSize ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
  if (sampling == Sampling::Line) return {minFilter, GL_LINEAR, GL_REPEAT, GL_CLAMP_TO_EDGE};
  return {minFilter, GL_LINEAR, wrap, wrap};
}

GLuint Sampler(const SamplerSettings& settings) {
  // A GL sampler is made only if these settings are new; otherwise the stored one comes back with
  // its parameters already set.
  const auto [entry, isNew] = shared->samplers.try_emplace(settings, GlObject::Kind::Sampler);
  const GLuint sampler = entry->second.Name();
  if (isNew) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, settings.minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, settings.magFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, settings.wrapU);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, settings.wrapV);
  }
  return sampler;
}

// Sets uniforms of the program in use, handing out texture units as it goes.
class Uniforms {
 public:
  void Set(GLint at, float value) { glUniform1f(at, value); }
  void Set(GLint at, glm::vec2 value) { glUniform2f(at, value.x, value.y); }
  void Set(GLint at, const Material::Vec4& value) { glUniform4fv(at, 1, value.data()); }
  // Colours are handed over premultiplied: red at half alpha, (1, 0, 0, 0.5), becomes (0.5, 0, 0,
  // 0.5).
  void Set(GLint at, Color color) { glUniform4f(at, color.r * color.a, color.g * color.a, color.b * color.a, color.a); }
  void Set(GLint at, const TexturePtr& texture) { Set(at, texture.get(), Sampling::AsTextureSays); }

  void Set(GLint at, const Texture* texture, Sampling sampling) {
    // A negative location means that the program has no such uniform. Returning here saves a
    // texture unit and the binding.
    if (at < 0) return;
    if (!texture) texture = shared->white.get();
    // The unit has to be made active first, because the texture is bound to whichever unit is
    // active.
    glActiveTexture(GL_TEXTURE0 + _nextUnit);
    texture->ForSampling().BindForSampling();
    glBindSampler(_nextUnit, Sampler(SettingsFor(texture->Options(), sampling)));
    glUniform1i(at, _nextUnit++);
  }

 private:
  GLint _nextUnit = 0;
};

}  // namespace

void DrawState::Apply(glm::ivec2 viewportSize) const {
  Program& program = Program::Named(shader);
  program.Use();
  Uniforms uniforms;
  // Clip space is 2 units wide. A viewport of 400 pixels gives 0.005 for each pixel, and 400 of
  // them make 2.
  uniforms.Set(program.Uniform("uPixelToClip"), 2.f / glm::vec2(viewportSize));
  uniforms.Set(program.Uniform("uTexelSize"), 1.f / glm::vec2(texture ? texture->Size() : glm::ivec2(1)));
  uniforms.Set(program.Uniform("uTexture"), texture, sampling);
  uniforms.Set(program.Uniform("uSecondTexture"), secondTexture, Sampling::AsTextureSays);
  if (material) {
    for (const auto& [name, value] : material->GetValues()) {
      // The type of the held value picks the overload of Set. Textures of the material take the
      // units after those used above.
      std::visit([&uniforms, at = program.Uniform(name)](const auto& held) { uniforms.Set(at, held); }, value);
    }
  }
  blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  glScissor(scissor.min.x, scissor.min.y, scissor.size.x, scissor.size.y);
}

}  // namespace coloring
