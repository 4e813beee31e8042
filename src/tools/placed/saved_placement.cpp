/*
 * Converts a container's place to fractions of the page and back, so that a drawing can be
 * restored on a page of another size. RestorePlacement also reads the older records:
 * WorldPositionOf picks a position, IsOnPage tests it, and a size in pixels is returned
 * unconverted. The caller has to apply the returned size itself.
 */
#include "tools/placed/saved_placement.h"

#include "canvas/canvas_background.h"
#include "canvas/zoom_controller.h"
#include "engine/core/random.h"
#include "engine/gfx/image.h"
#include "foundation/helpers/velkors_transform_helper.h"
#include "tools/placed/edit_rules.h"

namespace coloring {
namespace {

using Transforms = VelkorsTransformHelper;

const Node& Page() { return CanvasBackground::Instance()->BackgroundImage().GetNode(); }
glm::vec2 ZoomFactor() { return ZoomController::Instance()->CurrentZoomFactor(); }

// With some slack, for an object that was dragged against the edge may have been rounded over it.
bool IsOnPage(glm::vec2 position) {
  constexpr float kSlack = 0.5f;
  return Page().WorldBounds().Grown(kSlack).Contains(position);
}

glm::vec2 GetTextObjectsRelativePosition(const Node& container) {
  return Transforms::GetRelativePositionOfTransformInATransform(Page(), container);
}

glm::vec2 GetTextObjectRelativeSize(const Node& container) {
  return Transforms::GetRelativeSizeOfTransformInATransform(Page(), container, ZoomFactor());
}

float RandomNearOrigin() { return Lerp(0.3f, 0.7f, static_cast<float>(Random::Value())); }

glm::vec2 WorldPositionOf(const RelativePlacement& saved) {
  const glm::vec2 position =
      Transforms::GetChildPositionBasedOnRelativePositionWithinAParentTransform(Page(), saved.position);
  // A zero position in an older record counts as missing, since it can't be told from a field that
  // was never written. An older position that misses the page as a fraction is tried as a world
  // position instead.
  if (!IsOlderForm(saved) || (IsOnPage(position) && saved.position != glm::vec2(0))) return position;
  Log::Info("Stamp old saving/loading method");
  return saved.position.x != 0 ? saved.position : glm::vec2{RandomNearOrigin(), RandomNearOrigin()};
}

}  // namespace

RelativePlacement SavedPlacementOf(const Node& container) {
  return {GetTextObjectsRelativePosition(container), GetTextObjectRelativeSize(container), container.Rotation()};
}

glm::vec2 RestorePlacement(Node& container, const RelativePlacement& saved) {
  if (const glm::vec2 position = WorldPositionOf(saved); IsOnPage(position)) {
    container.SetPosition(position);
  } else {
    // The one offset serves both axes, so such objects scatter along a slanted line: 150 gives
    // (50, 150).
    const auto offset = static_cast<float>(Random::Range(-200, 200));
    container.SetLocalPosition({offset / 3, offset});
  }
  container.SetRotation(NormalizedDegrees(saved.rotZ));
  if (IsOlderForm(saved)) return saved.size;
  // Saving passes the zoom factor along with the size, so it is divided out again here.
  return Transforms::GetChildSizeBasedOnRelativeSizeWithinAParentTransform(Page(), saved.size) / ZoomFactor();
}

}  // namespace coloring
