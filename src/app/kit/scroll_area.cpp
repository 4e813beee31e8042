/*
 * Builds a window with a content node for a ScrollView to move, and an optional bar beside it. The
 * bar's thumb listens to no events: it reads the list anew in each frame, so it also follows
 * changes of the content's length.
 */
#include "app/kit/scroll_area.h"

#include <algorithm>

#include "app/kit/shapes.h"

namespace coloring::kit {
namespace {

class ScrollThumb : public Component {
 public:
  explicit ScrollThumb(ScrollView& list) : _list(list) {}

 private:
  void OnLateUpdate() override {
    constexpr float kShortest = 0.06f;
    const bool scrolls = _list.CanScroll();
    // A window of 600 over a content of 2400 gives 0.25 of the track, and position 1 then puts the
    // thumb from 0.75 to 1. Very long lists stop at the shortest length.
    const float length = scrolls ? std::max(_list.GetNode().Size().y / _list.Content().Size().y, kShortest) : 0;
    // The clamp keeps the thumb on its track when the list is pulled past an end.
    const float bottom = std::clamp(_list.NormalizedPosition().y, 0.f, 1.f) * (1 - length);
    GetNode().SetAnchors({0, bottom}, {1, bottom + length});
    // Hidden by opacity and not deactivated, so that this update goes on and can show the thumb
    // again.
    GetNode().SetOpacity(scrolls ? 1 : 0);
  }

  ScrollView& _list;
};

}  // namespace

ScrollView& AddScrollArea(Node& parent, std::string name, const Placement& placement, Axis axis,
                          std::string contentName) {
  Node& window = parent.AddChild(std::move(name), placement);
  // As high as the window and without a width of its own, growing to the right from the left edge.
  const Placement fromTheLeft{anchor::kBottomLeft, anchor::kTopLeft, anchor::kLeft};
  Node& content = window.AddChild(std::move(contentName), axis == Axis::Vertical ? Placement::Top(0) : fromTheLeft);
  return window.Add<ScrollView>(ScrollView::Config{content, axis});
}

Node& AddScrollBar(ScrollView& list) {
  // Measured from the parent's right edge, the bar runs from 11 to 6 units inside it, so it is 5
  // wide.
  const Insets insets{.left = -11, .bottom = theme::kMargin, .right = 6, .top = theme::kMargin};
  Node& track =
      list.GetNode().AddChild("ScrollBar", Placement::Between(anchor::kBottomRight, anchor::kTopRight, insets));
  AddDisc(track, "Thumb", Placement::Fill(), theme::kShadow).GetNode().Add<ScrollThumb>(list);
  return track;
}

}  // namespace coloring::kit
