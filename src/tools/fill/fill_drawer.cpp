#include "tools/fill/fill_drawer.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/undo/coloring_combiner.h"
#include "engine/core/application.h"
#include "engine/gfx/image.h"
#include "engine/scene/layers.h"
#include "foundation/model/current_drawing_model.h"
#include "foundation/settings/app_settings.h"
#include "tools/eyedropper/eye_dropper.h"
#include "tools/fill/fill_area.h"
#include "tools/fill/fill_reach.h"
#include "tools/fill/fill_shape.h"
#include "tools/fill/flood_fill.h"

namespace coloring {

void FillDrawer::ResetFillArrays() { _areas.Reset(Coloring::Instance()->BoolReadingColor().Size()); }

void FillDrawer::initProcessColor() {
  _lines = Coloring::Instance()->BoolReadingColor();
  _lineCores = _lines.Interior();
  _opaqueLineSquares = Squares(Coloring::Instance()->OpaqueLineArt(), false);
  _hiddenByLines = AllFourAround(_opaqueLineSquares);
}

std::vector<fillArea*> FillDrawer::fillObjects() const {
  std::vector<fillArea*> areas;
  for (const Handle<Object>& area : _areas.Areas()) areas.push_back(static_cast<fillArea*>(area.Get()));
  return areas;
}

void FillDrawer::ClearObjects() {
  for (fillArea* area : fillObjects()) {
    if (area) area->GetNode().Destroy();
  }
  _areas.Reset(_lines.Size());
  _picture = {};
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

  const glm::ivec2 start = SeekStartPixel(_lines, tapped);
  auto* area = static_cast<fillArea*>(_areas.AreaAt(start));
  if (!area && _lines.IsSet(start)) return;

  const PixelMask region = area ? PixelMask() : calculateFillArea(_lines, start);
  std::vector<PixelRun> newShape = area ? std::vector<PixelRun>() : TuckedUnderLines(region, _lines, _lineCores).Runs();
  // The test fill has to leave an area in every region, to get on to the next.
  if (!testFilling && !ChangesWhatShows(area ? area->Shape() : newShape, area)) return;
  if (area) {
    area->updateGradient(_touchPosition, CurrentPaint(), _sortingOrder);
  } else {
    addNewFillObject(region, std::move(newShape), testFilling);
  }
}

// Walks down from the newest paint, as far as what lies beneath the area, and stops where all that the fill would show
// is known. An area covers its shape with its look; a brush line and an eraser stroke show where their ink is.
bool FillDrawer::ChangesWhatShows(std::span<const PixelRun> shape, const fillArea* area) const {
  const FillPaint paint = CurrentPaint();
  const std::optional<Color32> plain = paint.Plain();
  FillReach reach(shape, _hiddenByLines);
  std::set<const Node*> seen;
  const std::vector<UndoStackObject>& records = DrawerMain::Instance()->UndoStack().Records();
  for (auto record = records.rbegin(); record != records.rend() && !reach.IsEmpty(); ++record) {
    const Node* newer = record->undoObject.Get();
    if (area && newer == &area->GetNode()) break;
    const bool isPaint = newer && (newer->Tag() == paint_tag::kFill || newer->Tag() == paint_tag::kLine);
    if (!isPaint || !newer->IsActiveInHierarchy() || !seen.insert(newer).second) continue;
    if (const fillArea* other = newer->Get<fillArea>()) {
      if (!reach.Meets(other->Shape())) continue;
      if (!plain || other->Paint().Plain() != plain) return true;
      reach.Cover(other->Shape());
    } else if (InkMeets(*newer, reach)) {
      return true;
    }
  }
  if (reach.IsEmpty()) return false;
  if (area) return !area->ShowsAs(paint, _touchPosition);
  return !plain || !BackgroundShows(reach, *plain);
}

bool FillDrawer::InkMeets(const Node& paint, const FillReach& reach) const {
  // In drawing pixels, which the parent's rectangle is measured in from its lower left corner.
  const Node& page = *_config.fillObjectParent;
  const Affine toPage = Affine{.origin = -page.LocalRect().min} * page.LocalToWorld().Inverse();
  const int sortingLayer = Layers::SortingIndex(SortingLayer());
  return std::ranges::any_of(paint.GetAllInChildren<Graphic>(), [&](Graphic* graphic) {
    const Node& node = graphic->GetNode();
    if (!node.IsActiveInHierarchy() || node.GetSorting().layer != sortingLayer) return false;
    const MeshPtr& mesh = graphic->GetMesh(1);
    return mesh && reach.Meets(*mesh, toPage * node.LocalToWorld());
  });
}

// The picture that the page starts from, or the paper where it has none. Through the lines a square shows the mix of
// the picture's four pixels there.
bool FillDrawer::BackgroundShows(const FillReach& reach, Color32 color) const {
  const Image& background = CanvasBackground::Instance()->BackgroundImage();
  const TexturePtr& picture = background.GetTexture();
  if (!picture || !background.IsEnabled() || !background.GetNode().IsActiveInHierarchy()) return color == kWhite32;
  const glm::ivec2 size = reach.Pixels().Size();
  if (picture->Size() != size) return false;
  if (_picture.texture.lock() != picture || _picture.version != picture->Version()) {
    _picture = {picture, picture->Version(), picture->Read().Converted(TextureFormat::RGB24)};
  }

  constexpr int kBytesPerPixel = 3;
  const PixelRect around =
      PixelRect::Between(reach.Bounds().min - 1, reach.Bounds().Max() + 1).Intersection({{}, size});
  PixelMask same(size);
  for (int y = around.min.y; y < around.Max().y; ++y) {
    const std::uint8_t* row = &_picture.pixels.data[static_cast<std::size_t>(y) * size.x * kBytesPerPixel];
    const auto isColor = [&](int x) {
      const std::uint8_t* pixel = row + static_cast<std::size_t>(x) * kBytesPerPixel;
      return pixel[0] == color.r && pixel[1] == color.g && pixel[2] == color.b;
    };
    for (int x = around.min.x; x < around.Max().x; ++x) {
      if (!isColor(x)) continue;
      const int begin = x;
      while (x < around.Max().x && isColor(x)) ++x;
      same.Set({y, begin, x});
    }
  }
  return reach.Pixels().Without(AllFourAround(Squares(same, true) | _opaqueLineSquares)).IsEmpty();
}

FillPaint FillDrawer::CurrentPaint() const {
  return _eraserActivated ? FillPaint{} : FillPaint{DrawerMain::Instance()->CurColor(), gradient};
}

void FillDrawer::addNewFillObject(const PixelMask& region, std::vector<PixelRun> shape, bool testFilling) {
  const std::optional<AreaRegister::Id> id = _areas.FreeId();
  if (!id) return;
  const std::vector<PixelRun> pixels = region.Runs();
  const PixelRect bounds = BoundsOf(pixels);

  fillArea& area = _config.fillAreaTemplate(*_config.fillObjectParent);
  area.GetNode().SetName(fmt::format("fillObject_{}", *id));
  area.GetNode().SetTag(std::string(paint_tag::kFill));
  _areas.Add(*id, &area, pixels);

  EyeDropper& eyeDropper = *EyeDropper::Instance();
  area.SetInitialSprite({bounds, std::move(shape)}, SortingLayer(), *id, eyeDropper.GetColorOfPixels(pixels));
  const FillPaint paint = CurrentPaint();
  const bool isTiny = std::max(bounds.size.x, bounds.size.y) <= TRESHOLD_SIZE_FOR_DETECTING_SMALL_AREAS_WHILE_TESTING;
  area.SetInitialGradient(_touchPosition, testFilling && isTiny ? FillPaint{_config.highlightColor, gradient} : paint,
                          _sortingOrder);
  eyeDropper.RegisterColorOnPixels(pixels, paint.color);
}

void FillDrawer::testFillAll() {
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
      if (!_lines.Covers(pixel) || _lines.IsSet(pixel) || _areas.IdAt(pixel) != 0) continue;
      DrawBegin({x, y}, 1);
      DrawEnd(true);
      co_await NextFrame();
      ColoringCombiner::Instance()->PersistImageExceptLastUndoSteps();
      co_await NextFrame();
      if (loader.CurrentDrawing() != drawing) co_return;
    }
  }
  DrawerMain::Instance()->MarkChanged();
}

}  // namespace coloring
