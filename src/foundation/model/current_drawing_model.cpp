/*
 * Records the open drawing's size and where its container lies, in world and in screen space.
 */
#include "foundation/model/current_drawing_model.h"

#include "engine/core/log.h"
#include "foundation/helpers/velkors_transform_helper.h"

namespace coloring {

void CurrentDrawingModel::SetCurrentDrawingSize(glm::vec2 currentDrawingSize) {
  Log::Info("TT2: Current Drawing Size set to: ({}, {})", currentDrawingSize.x, currentDrawingSize.y);
  DrawingSize = currentDrawingSize;
  // The conversion cuts off any fraction: 1023.9 becomes 1023.
  DrawingSizeInt = glm::ivec2(currentDrawingSize);
}

// Call it while the page is fitted to the viewport, since later readers take these corners as the
// zoomed-out ones.
void CurrentDrawingModel::SaveDrawingCorners(const Node& drawingContainer) {
  DrawingWorldSpaceCornersZoomedOut = VelkorsTransformHelper::GetWorldCorners(drawingContainer);
  DrawingScreenSpaceCornersZoomedOut = VelkorsTransformHelper::GetScreenSpaceCorners(drawingContainer);
}

}  // namespace coloring
