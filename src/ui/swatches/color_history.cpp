/*
 * Writes colours as comma-separated groups of eight hex digits, in the order red, green, blue,
 * alpha, and reads them back.
 */
#include "ui/swatches/color_history.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "foundation/helpers/strings.h"

namespace coloring {

std::string FormatColorHistory(std::span<const Color32> colors) {
  std::vector<std::string> items;
  for (const Color32 c : colors) items.push_back(fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a));
  return Join(items, ",");
}

std::vector<Color32> ParseColorHistory(std::string_view text) {
  std::vector<Color32> colors;
  for (const std::string& item : Split(text, ',')) {
    std::uint32_t rgba = 0;
    const char* const end = item.data() + item.size();
    // Parsing stops at the first character that is no hex digit, so "FF00ZZFF" ends after four and
    // is skipped.
    if (item.size() != 8 || std::from_chars(item.data(), end, rgba, 16).ptr != end) continue;
    // For FF000080, byte(24) gives FF and byte(0) gives 80.
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    const Color32 color{byte(24), byte(16), byte(8), byte(0)};
    if (std::ranges::count(colors, color) == 0) colors.push_back(color);
  }
  return colors;
}

}  // namespace coloring
