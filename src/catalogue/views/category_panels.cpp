/*
 * Moves panels by interpolating their anchors, with the canvas switched on before a slide in and
 * off only after a slide out has ended. _isInside holds the direction asked for last, and both
 * arrival handlers test it, so the end of a slide whose direction no longer holds leaves slider
 * and canvas alone. The two panel classes only choose the target anchors.
 */
#include "catalogue/views/category_panels.h"

#include "engine/core/tween.h"
#include "engine/scene/node.h"
#include "foundation/ports/navigator.h"

namespace coloring {
namespace {

// Only the minimum anchor of a category panel differs between the two places; the maximum is
// passed on unchanged. Sliding out from rest, the minimum x is 1 at t = 0.5.
constexpr glm::vec2 kPanelInsideAnchor{0, 0};
constexpr glm::vec2 kPanelOutsideAnchor{2, 0};
constexpr float kOverviewOutsideX = -1.2f;

}  // namespace

void SlidingPanel::SetSlider(bool show) {
  if (_config.slider) _config.slider->SetActive(show);
}

Rect SlidingPanel::Anchors() const { return {GetNode().GetPlacement().anchorMin, GetNode().GetPlacement().anchorMax}; }

void SlidingPanel::SetAnchors(Rect anchors) { GetNode().SetAnchors(anchors.min, anchors.max); }

void SlidingPanel::SlideIn(Rect to) {
  _config.canvas->SetActive(true);
  _isInside = true;
  Slide(to, &SlidingPanel::ArriveInside);
}

void SlidingPanel::SlideOut(Rect to) {
  _isInside = false;
  SetSlider(false);
  Slide(to, &SlidingPanel::ArriveOutside);
}

// Jumps without a tween and leaves _isInside as it is, which is false for a new panel.
void SlidingPanel::PutOutside(Rect at) {
  SetSlider(false);
  SetAnchors(at);
  _config.canvas->SetActive(false);
}

// A slide that is overtaken runs on unseen, since the later tween is applied after it.
void SlidingPanel::Slide(Rect to, void (SlidingPanel::*onArrival)()) {
  // The start is captured here, so a slide that reverses another begins where the panel stands now
  // and does not jump.
  Tween(*this, kSlideSeconds, [this, from = Anchors(), to](float t) {
    SetAnchors({Lerp(from.min, to.min, t), Lerp(from.max, to.max, t)});
  }).OnComplete(std::bind_front(onArrival, this));
}

void SlidingPanel::ArriveInside() {
  if (_isInside) SetSlider(true);
  // Announced even if the slide was overtaken, with the name of the screen that is current on
  // arrival.
  Navigator::Get().InvokeOnAfterScreenChangeAnimation(Navigator::Get().CurrentScreenName());
}

void SlidingPanel::ArriveOutside() {
  if (!_isInside) _config.canvas->SetActive(false);
}

CategoryPanel::CategoryPanel(Config config, Node& layoutgroup)
    : SlidingPanel(std::move(config)), _layoutgroup(layoutgroup) {}

void CategoryPanel::SetCategoryOutsideViewPort() { PutOutside({kPanelOutsideAnchor, Anchors().max}); }
void CategoryPanel::MoveCategoryInsideViewPort() { SlideIn({kPanelInsideAnchor, Anchors().max}); }
void CategoryPanel::MoveCategoryOutsideViewPort() { SlideOut({kPanelOutsideAnchor, Anchors().max}); }

void CategoryOverviewPanel::MoveInsideViewPort() { SlideIn(VisibleAnchors()); }

void CategoryOverviewPanel::MoveOutsideViewPort() {
  const Rect visible = VisibleAnchors();
  SlideOut({{kOverviewOutsideX, visible.min.y}, {kOverviewOutsideX, visible.max.y}});
}

// The first call records the anchors and later calls return that record. Both moves call this
// before they slide, so the record is taken before either has shifted anything.
Rect CategoryOverviewPanel::VisibleAnchors() {
  // Not in the first frame: the gallery may slide it out before it has ever been active.
  if (!_visibleAnchors) _visibleAnchors = Anchors();
  return *_visibleAnchors;
}

}  // namespace coloring
