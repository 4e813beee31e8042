/*
 * Gives the page and category kinds their names by using the enum value as an index into a table.
 */
#include "foundation/model/page_types.h"

#include <array>

namespace coloring {

std::string_view NameOf(ColoringPageTypes kind) {
  // The names stand in the order of the enum, so a value added there needs its name at the same
  // place here. CleanClearPage is 3 and takes the fourth name.
  constexpr std::array kNames{"None",
                              "CleanColoringPage",
                              "LoadedColoringPage",
                              "CleanClearPage",
                              "LoadedClearPage",
                              "CleanMysteryPage",
                              "LoadedMysteryPage",
                              "CleanCreatedMandala",
                              "CleanLoadedMandala",
                              "ColoredLoadedMandala"};
  return kNames.at(static_cast<std::size_t>(kind));
}

std::string_view NameOf(ColoringPageCategoryType kind) {
  constexpr std::array kNames{"NormalContent", "All",   "Popular",   "OwnDesign", "Daily",
                              "New",           "Saved", "EmptyPage", "SingleList"};
  // A number outside the enum, such as 9, makes at() throw std::out_of_range.
  return kNames.at(static_cast<std::size_t>(kind));
}

}  // namespace coloring
