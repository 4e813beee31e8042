/*
 * Brings the texture from the items it shows to the next ones. The shared items at the back are
 * kept; new ones are either painted on top, or each damaged area is rebuilt from the ground up.
 */
#include "engine/gfx/frame/retained_picture.h"

#include <utility>

#include "engine/gfx/frame/damage.h"
#include "engine/gfx/gpu/painter.h"

namespace coloring {

bool RetainedPicture::Show(DrawItems items, Color clearColor, const RetainedPicture* backdrop) {
  const PixelRect whole{{}, _texture->Size()};
  // The stored colour is empty at first and after Forget, so then the whole texture is painted.
  const bool startsAfresh = std::exchange(_clearColor, clearColor) != clearColor;
  const std::size_t kept = startsAfresh ? 0 : CommonPrefix(_items, items);
  const DrawItems gone = Items().subspan(kept), added = items.subspan(kept);

  const std::vector<PixelRect> damage = startsAfresh ? std::vector{whole} : DamageBetween(gone, added);
  if (!damage.empty()) {
    Painter painter(*_texture);
    const std::size_t inBackdrop = backdrop ? backdrop->_items.size() : 0;
    // Nothing has to be removed, so the existing pixels can stay. If the backdrop holds more than
    // was kept, copying it saves drawing those items here.
    if (!startsAfresh && gone.empty() && kept >= inBackdrop) {
      PaintOver(painter, added, whole);
    } else {
      const Ground ground{clearColor, backdrop ? backdrop->_texture.get() : nullptr};
      for (PixelRect area : damage) Repaint(painter, ground, items.subspan(inBackdrop), area);
    }
  }
  // `gone` is a view into this list, so the list may change only once painting is done.
  _items.resize(kept);
  _items.insert(_items.end(), added.begin(), added.end());
  return !damage.empty();
}

}  // namespace coloring
