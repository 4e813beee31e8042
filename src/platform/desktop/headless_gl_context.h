// An OpenGL ES 3 context that needs no display. It has no default framebuffer: everything is drawn into textures.
#pragma once

namespace coloring {

// Current on the thread that made it, for as long as it exists.
class HeadlessGlContext {
 public:
  // Throws HostError.
  HeadlessGlContext();
  ~HeadlessGlContext();
  HeadlessGlContext(const HeadlessGlContext&) = delete;
  HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

 private:
  void* _display = nullptr;
  void* _context = nullptr;
};

}  // namespace coloring
