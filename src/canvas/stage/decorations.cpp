/*
 * Sizes a picture against its cover once at the start, and toggles the speed of clouds and sun.
 */
#include "canvas/stage/decorations.h"

#include "engine/gfx/image.h"
#include "engine/scene/animator.h"
#include "engine/scene/node.h"

namespace coloring {

void BackgroundCropping::OnStart() {
  const Image* image = GetNode().Get<Image>();
  if (!image || !image->GetTexture()) return;
  const glm::vec2 picture = image->GetTexture()->Size(), cover = _loadingTransform->Size();
  // A picture of 800 x 600 under a cover of 1000 x 900 grows to 1000 x 750.
  GetNode().SetSize(cover.x > picture.x ? picture * (cover.x / picture.x) : glm::vec2(picture.x, cover.y));
}

void sun::turnFast() {
  constexpr float kFastClouds = 15, kFastSun = 10;
  // The clouds' speed is the only record of the state; the sun follows it.
  const bool wasFast = _clouds->Speed() == kFastClouds;
  _clouds->SetSpeed(wasFast ? 1 : kFastClouds);
  if (Animator* own = GetNode().Get<Animator>()) own->SetSpeed(wasFast ? 1 : kFastSun);
}

}  // namespace coloring
