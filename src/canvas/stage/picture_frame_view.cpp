/*
 * Steps three groups of images to the next design through one shared index.
 */
#include "canvas/stage/picture_frame_view.h"

namespace coloring {

void PictureFrameView::NextFrame() {
  increaseSpriteIndex();
  for (const Group* group : {&_config.corners, &_config.sides, &_config.topsAndBottoms}) {
    for (const Handle<Image>& image : group->images) image->SetSprite(group->sprites.at(_currentSpriteIndex));
  }
}

void PictureFrameView::increaseSpriteIndex() {
  // The corners set the number of designs; `at` throws if another group has fewer sprites.
  if (++_currentSpriteIndex >= _config.corners.sprites.size()) _currentSpriteIndex = 0;
}

}  // namespace coloring
