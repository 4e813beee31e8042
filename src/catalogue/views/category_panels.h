// The two kinds of list that slide across the screen: the overview, which leaves to the left, and the panel of a
// category, which leaves to the right. A slide moves anchors and so squeezes the node; what is shown keeps its width by
// hanging from the edge that moves furthest.
#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace coloring {

class SlidingPanel : public Component {
 public:
  struct Config {
    Handle<Node> canvas;  // All that it shows; switched off while it is out of view.
    Handle<Node> slider;  // The scroll bar, shown only while it rests in view.
  };

  static constexpr float kSlideSeconds = 0.5f;

  void SetSlider(bool show);

 protected:
  explicit SlidingPanel(Config config) : _config(std::move(config)) {}

  // The rectangles are pairs of anchors.
  Rect Anchors() const;
  void SlideIn(Rect to);
  void SlideOut(Rect to);
  void PutOutside(Rect at);

 private:
  void SetAnchors(Rect anchors);
  void Slide(Rect to, void (SlidingPanel::*onArrival)());
  void ArriveInside();
  void ArriveOutside();

  Config _config;
  bool _isInside = false;
};

class CategoryPanel final : public SlidingPanel {
 public:
  CategoryPanel(Config config, Node& layoutgroup);

  // The parent of its page tiles.
  Node& Layoutgroup() const { return *_layoutgroup; }

  void SetCategoryOutsideViewPort();
  void MoveCategoryInsideViewPort();
  void MoveCategoryOutsideViewPort();

 private:
  Handle<Node> _layoutgroup;
};

class CategoryOverviewPanel final : public SlidingPanel {
 public:
  explicit CategoryOverviewPanel(Config config) : SlidingPanel(std::move(config)) {}

  void MoveInsideViewPort();
  void MoveOutsideViewPort();

 private:
  // Where the scene put it.
  Rect VisibleAnchors();

  std::optional<Rect> _visibleAnchors;
};

}  // namespace coloring
