// Pixels to draw on with Cairo.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

namespace coloring::art {

// Starts out transparent.
class Image {
 public:
  Image(int width, int height);

  int Width() const { return cairo_image_surface_get_width(Surface()); }
  int Height() const { return cairo_image_surface_get_height(Surface()); }
  cairo_t* Context() const { return _context.get(); }
  cairo_surface_t* Surface() const { return cairo_get_target(Context()); }

  // Premultiplied 0xAARRGGBB, top row first, without padding.
  std::span<const std::uint32_t> Pixels() const;

 private:
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

// Undoes the changes to a context's transform, clip and paint at the end of a scope.
class SavedState {
 public:
  explicit SavedState(cairo_t* cr) : _cr(cr) { cairo_save(cr); }
  ~SavedState() { cairo_restore(_cr); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  cairo_t* _cr;
};

}  // namespace coloring::art
