// The direction in which a widget runs.
#pragma once

namespace coloring {

enum class Axis { Horizontal, Vertical };

// The component of a vector that lies along an axis, and the one across it.
constexpr int Along(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }
constexpr int Across(Axis axis) { return 1 - Along(axis); }

}  // namespace coloring
