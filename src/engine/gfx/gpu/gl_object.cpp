/*
 * Creates and deletes GL objects by kind and keeps a registry of the living ones for the run. An
 * object holds only a weak reference to the registry. If it goes first, it strikes itself off and
 * deletes its name; if the registry goes first, the registry deletes all that is left and the
 * object's destructor does nothing. So each name is deleted once.
 */
#include "engine/gfx/gpu/gl_object.h"

#include <set>
#include <stdexcept>

#include "engine/core/per_run.h"

namespace coloring {
namespace {

using enum GlObject::Kind;

GLuint Create(GlObject::Kind kind) {
  GLuint name = 0;
  switch (kind) {
    case Texture:
      glGenTextures(1, &name);
      break;
    case Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Buffer:
      glGenBuffers(1, &name);
      break;
    case VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Sampler:
      glGenSamplers(1, &name);
      break;
    case Program:
      return glCreateProgram();
    case VertexShader:
      return glCreateShader(GL_VERTEX_SHADER);
    case FragmentShader:
      return glCreateShader(GL_FRAGMENT_SHADER);
  }
  return name;
}

void Delete(GlObject::Kind kind, GLuint name) {
  switch (kind) {
    case Texture:
      return glDeleteTextures(1, &name);
    case Framebuffer:
      return glDeleteFramebuffers(1, &name);
    case Buffer:
      return glDeleteBuffers(1, &name);
    case VertexArray:
      return glDeleteVertexArrays(1, &name);
    case Sampler:
      return glDeleteSamplers(1, &name);
    case Program:
      return glDeleteProgram(name);
    case VertexShader:
    case FragmentShader:
      return glDeleteShader(name);
  }
}

}  // namespace

struct GlObject::Registry {
  ~Registry() {
    // GL puts off deleting a program while it is in use, so it is released first.
    glUseProgram(0);
    for (const auto& [kind, name] : objects) Delete(kind, name);
  }

  // The kind belongs to the key because GL numbers kinds separately: a texture and a buffer may
  // both be 1.
  std::set<std::pair<Kind, GLuint>> objects;
};

namespace {

PerRun<std::shared_ptr<GlObject::Registry>> registry;

}  // namespace

GlObject::GlObject(Kind kind) : _kind(kind), _name(Create(kind)) {
  // Thrown before anything is registered. The destructor does not run after this, and there is no
  // name to delete.
  if (_name == 0) throw std::runtime_error("Drawing needs a current OpenGL ES 3 context");
  if (!*registry) *registry = std::make_shared<Registry>();
  (*registry)->objects.emplace(_kind, _name);
  _run = *registry;
}

GlObject::~GlObject() {
  // Fails as soon as the registry begins to be destroyed, so the set is not touched while the
  // registry walks through it.
  if (const std::shared_ptr<Registry> run = _run.lock()) {
    run->objects.erase({_kind, _name});
    Delete(_kind, _name);
  }
}

}  // namespace coloring
