/*
 * Turns a tap into a fill. DrawBegin only notes the touch, and DrawEnd finds the region there and
 * either repaints its area or creates one. Both rest on the line masks from initProcessColor and
 * on an area register reset to the same size. New areas go into that register, so that a later tap
 * finds them, and into the eyedropper's colour map.
 */
#include "tools/fill/fill_drawer.h"

#include <fmt/format.h>

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/undo/coloring_combiner.h"
#include "engine/core/application.h"
#include "engine/scene/layers.h"
#include "foundation/model/current_drawing_model.h"
#include "foundation/settings/app_settings.h"
#include "tools/eyedropper/eye_dropper.h"
#include "tools/fill/fill_area.h"
#include "tools/fill/fill_shape.h"
#include "tools/fill/flood_fill.h"

namespace coloring {

void FillDrawer::ResetFillArrays() { _areas.Reset(Coloring::Instance()->BoolReadingColor().Size()); }

void FillDrawer::initProcessColor() {
  _lines = Coloring::Instance()->BoolReadingColor();
  _lineCores = _lines.Interior();
  _shown.SetLineArt(Coloring::Instance()->OpaqueLineArt());
}

std::vector<fillArea*> FillDrawer::fillObjects() const {
  std::vector<fillArea*> areas;
  // Destroyed areas stay in the list as nulls, so that an index is still the area's id. The cast
  // holds because addNewFillObject registers nothing but fill areas.
  for (const Handle<Object>& area : _areas.Areas()) areas.push_back(static_cast<fillArea*>(area.Get()));
  return areas;
}

void FillDrawer::ClearObjects() {
  for (fillArea* area : fillObjects()) {
    if (area) area->GetNode().Destroy();
  }
  // The handles and pixel ids go together; old ids would point past the emptied list.
  _areas.Reset(_lines.Size());
  _shown.Forget();
}

void FillDrawer::DrawBegin(glm::vec2 touchPosition, int sortingOrder) {
  _touchPosition = touchPosition;
  _sortingOrder = sortingOrder;
}

void FillDrawer::DrawEnd(bool testFilling) {
  const Coloring& loader = *Coloring::Instance();
  // On a page without line art, the lines are still those of an earlier one.
  if (!loader.CurrentDrawing() || loader.CurrentDrawing()->DrawingSizeInt != _lines.Size()) return;
  const glm::ivec2 tapped = loader.getPositionOnCanvasFromScreenPosition(_touchPosition);
  if (!_lines.Covers(tapped) || tapped == glm::ivec2(0)) return;

  // The start may differ from the tapped pixel. If it is still on a line and no area is there,
  // nothing is filled.
  const glm::ivec2 start = SeekStartPixel(_lines, tapped);
  auto* area = static_cast<fillArea*>(_areas.AreaAt(start));
  if (!area && _lines.IsSet(start)) return;

  // An existing area keeps its outline, so the flood fill runs only for a new one.
  const PixelMask region = area ? PixelMask() : calculateFillArea(_lines, start);
  // The shape to paint reaches under the lines, while the region itself does not. Only the
  // region's pixels get the area's id and colour id.
  std::vector<PixelRun> newShape = area ? std::vector<PixelRun>() : TuckedUnderLines(region, _lines, _lineCores).Runs();
  // The test fill has to leave an area in every region, to get on to the next.
  if (!testFilling && !_shown.WouldChange(area ? area->Shape() : newShape, CurrentPaint(), area, _touchPosition,
                                          *_config.fillObjectParent, Layers::SortingIndex(SortingLayer()))) {
    return;
  }
  if (area) {
    area->updateGradient(_touchPosition, CurrentPaint(), _sortingOrder);
  } else {
    addNewFillObject(region, std::move(newShape), testFilling);
  }
}

FillPaint FillDrawer::CurrentPaint() const {
  // The eraser fills with the default paint and ignores both the current colour and the gradient.
  return _eraserActivated ? FillPaint{} : FillPaint{DrawerMain::Instance()->CurColor(), gradient};
}

void FillDrawer::addNewFillObject(const PixelMask& region, std::vector<PixelRun> shape, bool testFilling) {
  // Asked before anything is created, so running out of ids leaves no area behind that the
  // register doesn't know.
  const std::optional<AreaRegister::Id> id = _areas.FreeId();
  if (!id) return;
  const std::vector<PixelRun> pixels = region.Runs();
  const PixelRect bounds = BoundsOf(pixels);

  fillArea& area = _config.fillAreaTemplate(*_config.fillObjectParent);
  area.GetNode().SetName(fmt::format("fillObject_{}", *id));
  area.GetNode().SetTag(std::string(paint_tag::kFill));
  _areas.Add(*id, &area, pixels);

  EyeDropper& eyeDropper = *EyeDropper::Instance();
  // Reads the colour under the new area for its history, so it must come before the map is
  // overwritten at the end.
  area.SetInitialSprite({bounds, std::move(shape)}, SortingLayer(), *id, eyeDropper.GetColorOfPixels(pixels));
  const FillPaint paint = CurrentPaint();
  // The longer side decides, so a long thin region does not count as tiny.
  const bool isTiny = std::max(bounds.size.x, bounds.size.y) <= TRESHOLD_SIZE_FOR_DETECTING_SMALL_AREAS_WHILE_TESTING;
  area.SetInitialGradient(_touchPosition, testFilling && isTiny ? FillPaint{_config.highlightColor, gradient} : paint,
                          _sortingOrder);
  eyeDropper.RegisterColorOnPixels(pixels, paint.color);
}

void FillDrawer::testFillAll() {
  // Does nothing outside a beta.
  if (AppSettings::IsRunningAsBeta()) StartTask(coTestFillAll());
}

Task FillDrawer::coTestFillAll() {
  constexpr int kInset = 10;
  const Coloring& loader = *Coloring::Instance();
  const auto drawing = loader.CurrentDrawing();
  const auto bottom = static_cast<int>(CanvasBackground::Instance()->DeviceMaxDrawingViewPortScreenSpaceCorners()[0].y);
  for (int y = bottom + kInset; y < bottom + Screen::Height() - kInset; ++y) {
    for (int x = kInset; x < Screen::Width() - kInset; ++x) {
      const glm::ivec2 pixel = loader.getPositionOnCanvasFromScreenPosition({x, y});
      // Pixels filled by an earlier step have an id by now, so a region is not filled again for
      // each of its pixels.
      if (!_lines.Covers(pixel) || _lines.IsSet(pixel) || _areas.IdAt(pixel) != 0) continue;
      DrawBegin({x, y}, 1);
      DrawEnd(true);
      // One fill per round, with a frame before and after persisting, so the app keeps running
      // during the scan.
      co_await NextFrame();
      ColoringCombiner::Instance()->PersistImageExceptLastUndoSteps();
      co_await NextFrame();
      // Another drawing may have been opened during the waits; the scan must not go on filling
      // that one.
      if (loader.CurrentDrawing() != drawing) co_return;
    }
  }
  DrawerMain::Instance()->MarkChanged();
}

}  // namespace coloring
