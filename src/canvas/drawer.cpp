/*
 * Looks up a tool kind's name in a table kept in the enum's order.
 */
#include "canvas/drawer.h"

#include <array>

namespace coloring {

std::string_view NameOf(DrawingModes mode) {
  constexpr std::array<std::string_view, 5> kNames{"line", "stamp", "fill", "erase", "text"};
  return kNames.at(static_cast<std::size_t>(mode));
}

}  // namespace coloring
