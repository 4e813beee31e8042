// Vector pictures from installed packages. Failures throw.
#pragma once

#include <librsvg/rsvg.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace coloring::art {

// The SVG file of an emoji, by its short name in the package's index ("lion_face").
std::filesystem::path EmojiFile(std::string_view name);

std::string ReadText(const std::filesystem::path& file);

class Svg {
 public:
  static Svg FromFile(const std::filesystem::path& file) { return FromText(ReadText(file)); }
  static Svg FromText(std::string_view text);

  // Fits the picture's view box into `box`, in the context's coordinates.
  void Draw(cairo_t* cr, const RsvgRectangle& box) const;

 private:
  explicit Svg(RsvgHandle* handle) : _handle(handle, &g_object_unref) {}

  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle;
};

}  // namespace coloring::art
