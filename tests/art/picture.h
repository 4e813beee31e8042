// A generated PNG, loaded for inspection.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace coloring::art {

inline std::filesystem::path ResourcePath(const std::filesystem::path& relative) {
  // An absolute argument replaces the resource folder, as `/` does for paths, so full paths work
  // too.
  return COLORING_RESOURCE_DIR / relative;
}

class Picture {
 public:
  explicit Picture(const std::filesystem::path& resource)
      : _surface(cairo_image_surface_create_from_png(ResourcePath(resource).c_str()), &cairo_surface_destroy) {
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked.
    if (cairo_surface_status(_surface.get())) throw std::runtime_error("cannot load " + resource.string());
  }

  int Width() const { return cairo_image_surface_get_width(_surface.get()); }
  int Height() const { return cairo_image_surface_get_height(_surface.get()); }

  // Premultiplied 0xAARRGGBB.
  std::uint32_t Pixel(int x, int y) const {
    // Counts in whole pixels and takes the rows to follow each other without padding. Nothing
    // checks the range of x and y.
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(_surface.get()))[y * Width() + x];
  }
  int Alpha(int x, int y) const { return static_cast<int>(Pixel(x, y) >> 24); }
  // In premultiplied colour, white at half opacity is 0x80808080, so blue equal to alpha is the
  // mark of white.
  int Blue(int x, int y) const { return static_cast<int>(Pixel(x, y) & 0xFF); }

  // The mean opacity, from 0 to 1.
  double Coverage() const {
    double sum = 0;
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) sum += Alpha(x, y);
    }
    // Two pixels with alphas 255 and 0 give 0.5.
    return sum / 255 / Width() / Height();
  }

  // False when the drawing runs off the picture.
  bool HasClearRim() const {
    for (int x = 0; x < Width(); ++x) {
      // Even an alpha of 1 counts as drawing.
      if (Alpha(x, 0) > 0 || Alpha(x, Height() - 1) > 0) return false;
    }
    for (int y = 0; y < Height(); ++y) {
      if (Alpha(0, y) > 0 || Alpha(Width() - 1, y) > 0) return false;
    }
    return true;
  }

 private:
  // Frees the surface, also when the constructor throws, and makes a Picture movable but not
  // copyable.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
};

}  // namespace coloring::art
