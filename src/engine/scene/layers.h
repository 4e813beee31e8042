// The two kinds of named layers: object layers say which cameras see a node, sorting layers what is drawn over what.
#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string_view>

namespace coloring {

// One bit per object layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// Greater is drawn later; equal nodes are drawn in tree order.
struct Sorting {
  int layer = 0;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

class Layers {
 public:
  // Both kinds start with this one. It is the lowest sorting layer.
  static constexpr std::string_view kDefault = "Default";

  // The bit of an object layer, which exists from its first mention.
  static LayerMask Mask(std::string_view objectLayer);

  // Back to front. A sorting layer that was not defined comes into being in front of all others.
  static void DefineSortingLayers(std::span<const std::string_view> names);
  static int SortingIndex(std::string_view sortingLayer);
};

}  // namespace coloring
