/*
 * Gives layer names their numbers by order of first mention, separately for object and sorting
 * layers, with the default layer at 0.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/per_run.h"

namespace coloring {
namespace {

using Names = std::vector<std::string>;

PerRun<Names> objectLayers{Names{std::string(Layers::kDefault)}};
PerRun<Names> sortingLayers{Names{std::string(Layers::kDefault)}};

int IndexOf(Names& names, std::string_view name) {
  const auto index = std::ranges::find(names, name) - names.begin();
  // An unknown name was found at the end, which is just the index it gets by being appended.
  if (index == std::ssize(names)) names.emplace_back(name);
  return static_cast<int>(index);
}

}  // namespace

LayerMask Layers::Mask(std::string_view objectLayer) {
  const int index = IndexOf(*objectLayers, objectLayer);
  if (index >= std::numeric_limits<LayerMask>::digits) throw std::length_error("Too many object layers");
  return LayerMask{1} << index;
}

void Layers::DefineSortingLayers(std::span<const std::string_view> names) {
  // Mentioning the names in order numbers them. One that is already known keeps its place,
  // whatever its position here.
  for (std::string_view name : names) SortingIndex(name);
}

int Layers::SortingIndex(std::string_view sortingLayer) { return IndexOf(*sortingLayers, sortingLayer); }

}  // namespace coloring
