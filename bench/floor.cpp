/*
 * Times the blending of one screen-sized texture over another and returns the median of the
 * rounds. The GL state is set once before the loop, so that a round is just a draw and a wait.
 */
#include "floor.h"

#include <GLES3/gl3.h>

#include <numeric>
#include <stdexcept>

#include "engine/core/bytes.h"
#include "measure.h"
#include "platform/desktop/headless_gl_context.h"

namespace coloring {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kRounds = 101;

// Needs no vertex buffer: vertices 0 to 3 give uv (0,0), (1,0), (0,1) and (1,1), so the strip
// covers the whole viewport.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

void AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
}

GLuint BindNewTexture() {
  Bytes pixels(std::size_t{kWidth} * kHeight * 4);
  std::iota(pixels.begin(), pixels.end(), 0);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The default filter expects mipmaps; with this single level the texture would be incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

double MeasureFloor() {
  const HeadlessGlContext context;  // Everything made here ends with it.

  GLuint screen = 0;
  glGenFramebuffers(1, &screen);
  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, BindNewTexture(), 0);
  glViewport(0, 0, kWidth, kHeight);
  // Stays bound on unit 0, where the sampler looks by default, so the draw does not read the
  // texture that it writes.
  BindNewTexture();

  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  glUseProgram(program);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::vector<double> times(kRounds);
  for (double& time : times) {
    time = MillisecondsOf([] {
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
      // Without this the clock could stop once the commands are handed over, before they are done.
      glFinish();
    });
  }
  // An error stays set until it is read, so one check covers the calls above. A failed link shows
  // here too, through glUseProgram.
  if (glGetError() != GL_NO_ERROR) throw std::runtime_error("The floor could not be drawn");
  return Median(times);
}

}  // namespace coloring
