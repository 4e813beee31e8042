// The eight looks of the brush.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/gfx/stroke.h"

namespace coloring {

// Plain constant data; the name is the key that FindLineStyle compares.
struct LineStyle {
  std::string_view name;
  std::string_view lineTexture;
  std::string_view capTexture;
  std::string_view endCap;
  bool drawsEndCaps = true;  // Without them the cap is only the dot that a tap leaves.
  Joins joins = Joins::Weld;
};

// Rows that stop after four fields draw end caps and weld their joins. Hearts, stars, circles and
// slingers turn the end caps off but still weld; only ThickLine asks for Joins::Fill.
inline constexpr std::array<LineStyle, 8> kLineStyles{{
    {"ThickLine", "LineTextures/thickline", "LinecapTextures/thickLine", "RoundedEnd_Thick", true, Joins::Fill},
    {"spray", "LineTextures/spray", "LinecapTextures/spray", "RoundedEnd_spray"},
    {"glow", "LineTextures/glow", "LinecapTextures/glow", "RoundedEnd_glow"},
    {"stripes", "LineTextures/stripes", "LinecapTextures/stripes", "RoundedEnd_stripes"},
    {"hearts", "LineTextures/hearts", "LinecapTextures/hearts", "RoundedEnd_hearts", false},
    {"stars", "LineTextures/stars", "LinecapTextures/stars", "RoundedEnd_stars", false},
    {"circles", "LineTextures/circles", "LinecapTextures/circles", "RoundedEnd_circles", false},
    {"slingers", "LineTextures/slingers", "LinecapTextures/slingers", "RoundedEnd_slingers", false},
}};

// Null for an unknown name.
constexpr const LineStyle* FindLineStyle(std::string_view name) {
  // The match is exact, case included: "ThickLine" is found, "thickLine" is not.
  const auto style = std::ranges::find(kLineStyles, name, &LineStyle::name);
  return style == kLineStyles.end() ? nullptr : &*style;
}

// Looked up while compiling, so renaming the row without this line stops the build instead of
// leaving a null to dereference at run time.
inline constexpr const LineStyle& kDefaultLineStyle = *FindLineStyle("glow");
inline constexpr const LineStyle& kEraserLineStyle = *FindLineStyle("ThickLine");

}  // namespace coloring
