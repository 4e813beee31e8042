// The fill tool: a tap colours the region of the line art under it, or recolours the fill area that is already there.
#pragma once

#include <functional>

#include "canvas/drawer.h"
#include "canvas/ports/fill_tool.h"
#include "engine/scene/singleton.h"
#include "tools/fill/area_register.h"
#include "tools/fill/shown_paint.h"
#include "tools/gradient/gradient_settings.h"

namespace coloring {

class fillArea;

class FillDrawer : public Singleton<FillDrawer>, public IDrawer, public FillTool {
 public:
  static constexpr int TRESHOLD_SIZE_FOR_DETECTING_SMALL_AREAS_WHILE_TESTING = 5;

  struct Config {
    Handle<Node> fillObjectParent;  // Has the drawing's rectangle, in its pixels.
    std::function<fillArea&(Node& parent)> fillAreaTemplate;
    Color highlightColor{1, 0, 0};
  };

  explicit FillDrawer(Config config) : _config(std::move(config)) {}

  // For the next fill, which fades to white whatever the gradient colour.
  GradientSettings gradient;

  // The eraser fills with plain white.
  bool EraserActivated() const { return _eraserActivated; }
  void SetEraserActivated(bool activated) { _eraserActivated = activated; }
  void ActivateEraser(bool activated) { SetEraserActivated(activated); }

  // In a beta build, fills every region in turn and highlights the tiny ones.
  void testFillAll();

  // By id. An area that is gone leaves an empty entry.
  std::vector<fillArea*> fillObjects() const;
  std::span<const AreaRegister::Id> fillObjectIDForPixel() const { return _areas.IdsByPixel(); }

  void ClearObjects() override;
  void DrawBegin(glm::vec2 touchPosition, int sortingOrder) override;
  void DrawMove(glm::vec2 touchPosition) override { _touchPosition = touchPosition; }
  void DrawEnd() override { DrawEnd(false); }
  void DrawEnd(bool testFilling);
  void drawerUpdate() {}

  void ResetFillArrays() override;
  void initProcessColor() override;

 private:
  FillPaint CurrentPaint() const;
  void addNewFillObject(const PixelMask& region, std::vector<PixelRun> shape, bool testFilling);

  Task coTestFillAll();

  Config _config;
  bool _eraserActivated = false;
  glm::vec2 _touchPosition{};
  int _sortingOrder = 0;
  PixelMask _lines;
  PixelMask _lineCores;
  ShownPaint _shown;
  AreaRegister _areas;
};

}  // namespace coloring
