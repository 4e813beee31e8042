/*
 * While enabled, filters the camera's picture through a texture held by the component, and then
 * copies the result to the target.
 */
#include "tools/brush/line_adjuster.h"

#include "engine/gfx/adjustments.h"
#include "engine/gfx/camera.h"
#include "engine/scene/node.h"

namespace coloring {

void LineAdjuster::OnEnable() {
  GetNode().Get<Camera>()->SetImageEffect([this](const TexturePtr& source, TexturePtr target) {
    ApplyAdjustments({GaussianBlur{}, Sharpen{}}, source, _adjustedTexture);
    ApplyAdjustment(Resize{source->Size()}, _adjustedTexture, target);  // To the same size: a copy.
  });
}

// The effect captures this component, so it must not outlive it.
void LineAdjuster::OnDisable() { GetNode().Get<Camera>()->SetImageEffect({}); }

}  // namespace coloring
