// One filled region. It has two layers, so that a new colour can fade in over the old one.
#pragma once

#include <array>
#include <vector>

#include "canvas/pixels/pixel_mask.h"
#include "canvas/undo/undo_stack_object.h"
#include "tools/fill/area_register.h"
#include "tools/fill/fill_layer.h"

namespace coloring {

class fillArea : public Component, public Undoable {
 public:
  // From this width and height up, a gradient is painted at half the resolution. The outline never is.
  static constexpr int MIN_FILL_AREA_SIZE_FOR_RESIZING = 50;

  struct Config {
    // On child nodes. The first is active, at the opacity from which a new fill fades in; the second is inactive.
    std::array<Handle<FillLayer>, 2> layers;
  };

  // In drawing pixels.
  struct Outline {
    PixelRect region;
    std::vector<PixelRun> shape;  // The region and its rim under the lines.
  };

  explicit fillArea(Config config) : _config(std::move(config)) {}

  // Places the area in its parent, which has the drawing's rectangle.
  void SetInitialSprite(const Outline& outline, std::string_view sortingLayer, AreaRegister::Id fillObjectID,
                        Color previousColor);

  // Each is one undo step. `centerPosition` is the tap's place in the world.
  void SetInitialGradient(glm::vec2 centerPosition, const FillPaint& paint, int sortingOrderInLayer);
  void updateGradient(glm::vec2 centerPosition, const FillPaint& paint, int sortingOrderInLayer);

  void hideForUndo();

  // Alpha8, one texel per drawing pixel.
  const TexturePtr& FillObjectColors() const { return _fillObjectColors; }
  std::span<const PixelRun> Shape() const { return _shape; }
  const FillPaint& Paint() const { return _look.paint; }

  // It shows that paint already. `centerPosition` is where it would be tapped in the world.
  bool ShowsAs(const FillPaint& paint, glm::vec2 centerPosition) const;

  void Undo(const UndoStackObject& record) override;
  void OnCreationUndone() override;
  Action Rewind(const UndoStackObject& record) override;

 private:
  struct Look {
    FillPaint paint;
    glm::vec2 focalPoint{};  // In the node's own units, so that it holds at any zoom.
    int sortingOrder = 0;
  };

  void OnCreate() override;

  bool LooksAs(const Look& look) const;
  Node& Coat(const Look& look);
  void FadeIn(Node& layer);
  void ShowAtOnce(const Look& look);
  void colorTransitionEnded();
  void RegisterColor(Color color) const;

  Config _config;
  std::string _sortingLayerName;
  AreaRegister::Id _fillObjectID = 0;
  TexturePtr _fillObjectColors;
  std::vector<PixelRun> _shape;  // Of the outline.
  Look _look;
  int _currentLayer = 0;
  Tween _currentTween;
  std::vector<Color> _colorHistory;  // What was there before the fill, then every colour it has had.
};

}  // namespace coloring
