#include "tools/fill/shown_paint.h"

#include <algorithm>
#include <set>

#include "canvas/canvas_background.h"
#include "canvas/drawer_main.h"
#include "engine/gfx/image.h"
#include "tools/fill/fill_area.h"
#include "tools/fill/fill_reach.h"

namespace coloring {

void ShownPaint::SetLineArt(const PixelMask& opaque) {
  _opaqueSquares = Squares(opaque, false);
  _hidden = AllFourAround(_opaqueSquares);
}

// Walks down from the newest paint, as far as what lies beneath the area, and stops where all that the fill would show
// is known. An area covers its shape with its look; a brush line and an eraser stroke show where their ink is.
bool ShownPaint::WouldChange(std::span<const PixelRun> shape, const FillPaint& paint, const fillArea* area,
                             glm::vec2 centre, const Node& page, int sortingLayer) const {
  const std::optional<Color32> plain = paint.Plain();
  FillReach reach(shape, _hidden);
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
    } else if (InkMeets(*newer, reach, page, sortingLayer)) {
      return true;
    }
  }
  if (reach.IsEmpty()) return false;
  if (area) return !area->ShowsAs(paint, centre);
  return !plain || !PictureShows(reach, *plain);
}

bool ShownPaint::InkMeets(const Node& line, const FillReach& reach, const Node& page, int sortingLayer) {
  // In drawing pixels, which the page's rectangle is measured in from its lower left corner.
  const Affine toPage = Affine{.origin = -page.LocalRect().min} * page.LocalToWorld().Inverse();
  return std::ranges::any_of(line.GetAllInChildren<Graphic>(), [&](Graphic* graphic) {
    const Node& node = graphic->GetNode();
    if (!node.IsActiveInHierarchy() || node.GetSorting().layer != sortingLayer) return false;
    const MeshPtr& mesh = graphic->GetMesh(1);
    return mesh && reach.Meets(*mesh, toPage * node.LocalToWorld());
  });
}

// The picture that the page starts from, or the paper where it has none. Through the lines a square shows the mix of
// the picture's four pixels there.
bool ShownPaint::PictureShows(const FillReach& reach, Color32 color) const {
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
  return reach.Pixels().Without(AllFourAround(Squares(same, true) | _opaqueSquares)).IsEmpty();
}

}  // namespace coloring
