// A clipped window onto content that scrolls.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"

namespace coloring::kit {

// The content spans the window across the axis and starts at its top or left; give it a layout that fits its length.
ScrollView& AddScrollArea(Node& parent, std::string name, const Placement& placement, Axis axis,
                          std::string contentName = "Content");

// A thin bar at the right edge that tells where a vertical list is; not drawn while the list fits.
Node& AddScrollBar(ScrollView& list);

}  // namespace coloring::kit
