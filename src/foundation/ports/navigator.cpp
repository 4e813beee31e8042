/*
 * Gives screens and screen names their texts, each from a table indexed by the enum value, so both
 * tables must keep the order of their enums.
 */
#include "foundation/ports/navigator.h"

#include <array>

namespace coloring {

std::string_view NameOf(ScreenType screen) {
  constexpr std::array kNames{"index", "canvas", "selectcoloringpage", "selectsaveddrawingpage", "MandalCreator"};
  return kNames.at(static_cast<std::size_t>(screen));
}

std::string_view NameOf(ScreenName name) {
  constexpr std::array kNames{"Index",          "Mystery",          "Gallery",
                              "MandalaCreator", "ColoringSelector", "EmptyColoringPage",
                              "NormalColoring", "Unknown"};
  return kNames.at(static_cast<std::size_t>(name));
}

}  // namespace coloring
