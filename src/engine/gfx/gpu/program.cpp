/*
 * Builds GL programs from the shader resources and keeps one per name for the length of the run.
 * Named looks in the map and constructs a program only if it is not there; the constructor
 * compiles both stages, links them and throws on any failure. A program that threw never enters
 * the map, so the next request for it tries again.
 */
#include "engine/gfx/gpu/program.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/resources.h"

namespace coloring {
namespace {

PerRun<std::map<std::string, Program, std::less<>>> programs;

std::string Source(std::string_view file) {
  const std::optional<Bytes> bytes = Resources::Read(fmt::format("shaders/{}", file));
  if (!bytes) throw std::runtime_error(fmt::format("The shader {} is missing", file));
  return std::string(AsText(*bytes));
}

// Shaders and programs report in the same way, through different functions.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) get, decltype(glGetShaderInfoLog) getLog,
           std::string_view name) {
  GLint succeeded = GL_FALSE;
  get(object, status, &succeeded);
  if (succeeded) return;
  // Zeroed, so that the text is terminated even if GL writes nothing. GL cuts a longer message to
  // fit.
  std::array<char, 1024> log{};
  getLog(object, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("The shader {} does not compile: {}", name, log.data()));
}

void Attach(GLuint program, GlObject::Kind kind, const std::string& source, std::string_view name) {
  const GlObject shader(kind);
  // GLSL wants the version before anything else, so it can only be added here, in front of the
  // whole source.
  const std::string versioned = "#version 300 es\n" + source;
  const char* text = versioned.c_str();
  glShaderSource(shader.Name(), 1, &text, nullptr);
  glCompileShader(shader.Name());
  Check(shader.Name(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, name);
  glAttachShader(program, shader.Name());
}

}  // namespace

Program& Program::Named(std::string_view name) {
  const auto known = programs->find(name);
  // A map does not move its entries, so the reference stays good while other programs are added.
  return known != programs->end() ? known->second : programs->try_emplace(std::string(name), name).first->second;
}

Program::Program(std::string_view name) {
  // The line directive makes error messages count from the first line of the .frag file. It has to
  // begin a line itself, so the prelude must end with a line break.
  const std::string fragment = Source("prelude.glsl") + "#line 1\n" + Source(fmt::format("{}.frag", name));
  Attach(_program.Name(), GlObject::Kind::VertexShader, Source("mesh.vert"), name);
  Attach(_program.Name(), GlObject::Kind::FragmentShader, fragment, name);
  glLinkProgram(_program.Name());
  Check(_program.Name(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name);
}

GLint Program::Uniform(std::string_view name) {
  if (const auto known = _uniforms.find(name); known != _uniforms.end()) return known->second;
  const std::string key(name);
  // A missing uniform's -1 is remembered as well, so GL is asked once per name.
  return _uniforms[key] = glGetUniformLocation(_program.Name(), key.c_str());
}

}  // namespace coloring
