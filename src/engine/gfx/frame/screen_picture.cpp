#include "engine/gfx/frame/screen_picture.h"

#include <algorithm>

namespace coloring {
namespace {

// Drawing this many takes about as long as copying a backdrop.
constexpr std::size_t kTrianglesOfACrowd = 5000;

// Taking an item out of the backdrop means repainting all that is beneath it, so this many of the newest stay out
// until a change on top of them shows that they have settled.
constexpr std::size_t kUnsettledItems = 64;

// One past the last item of the frontmost crowded sorting layer; zero if there is none.
std::size_t EndOfCrowd(DrawItems items) {
  std::size_t end = 0, triangles = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0 && items[i].sorting.layer != items[i - 1].sorting.layer) triangles = 0;
    triangles += items[i].mesh->indices.size() / 3;
    if (triangles >= kTrianglesOfACrowd) end = i + 1;
  }
  return end;
}

}  // namespace

bool ScreenPicture::Show(const Renderer::View& view) {
  const DrawList items = BuildDrawList(view, GetTexture()->Size());
  const std::size_t length = BackdropLength(items);
  if (length > 0) {
    _backdrop.Show(DrawItems(items).first(length), view.clearColor);
  } else {
    _backdrop.Forget();
  }
  return _screen.Show(items, view.clearColor, length > 0 ? &_backdrop : nullptr);
}

std::size_t ScreenPicture::BackdropLength(DrawItems items) const {
  const std::size_t crowdEnd = EndOfCrowd(items);
  if (crowdEnd <= kUnsettledItems) return 0;
  const std::size_t length = _backdrop.Items().size();
  const std::size_t allButNewest = crowdEnd - kUnsettledItems;
  const std::size_t firstChange = CommonPrefix(_screen.Items(), items);
  if (_screen.Items().empty()) return allButNewest;
  // An undo takes out no more than it must, so that only the area of that stroke is painted again.
  if (firstChange < length) return std::max(firstChange, allButNewest);
  if (firstChange >= crowdEnd) return std::max(length, allButNewest);

  // Items of the same order as the changing one are likely to change with it.
  std::size_t settled = firstChange;
  while (settled > 0 && items[settled - 1].sorting == items[firstChange].sorting) --settled;
  return std::max({length, settled, allButNewest});
}

}  // namespace coloring
