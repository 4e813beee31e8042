/*
 * Creates a Cairo surface that lives as long as its context, and lends out its pixels.
 */
#include "common/image.h"

#include <stdexcept>

namespace coloring::art {

Image::Image(int width, int height) : _context(nullptr, &cairo_destroy) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  _context.reset(cairo_create(surface));
  cairo_surface_destroy(surface);  // The context holds its own reference.
  // A context made from a failed surface carries that surface's error, so one check covers both.
  if (const cairo_status_t status = cairo_status(Context())) throw std::runtime_error(cairo_status_to_string(status));
}

std::span<const std::uint32_t> Image::Pixels() const {
  // Cairo may hold drawing back, so it must be flushed before memory is read.
  cairo_surface_flush(Surface());
  return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(Surface())),
          static_cast<std::size_t>(Width() * Height())};
}

}  // namespace coloring::art
