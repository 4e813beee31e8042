#include "app/kit/scroll_area.h"

namespace coloring::kit {

ScrollView& AddScrollArea(Node& parent, std::string name, const Placement& placement, Axis axis,
                          std::string contentName) {
  Node& window = parent.AddChild(std::move(name), placement);
  const Placement fromTheLeft{anchor::kBottomLeft, anchor::kTopLeft, anchor::kLeft};
  Node& content = window.AddChild(std::move(contentName), axis == Axis::Vertical ? Placement::Top(0) : fromTheLeft);
  return window.Add<ScrollView>(ScrollView::Config{content, axis});
}

}  // namespace coloring::kit
