// The drawing that is open. The coloring loader makes a new one for every drawing it starts.
#pragma once

#include "engine/core/geometry.h"
#include "foundation/model/current_drawin_save_data_class.h"
#include "foundation/model/page_types.h"

namespace coloring {

class Node;

class CurrentDrawingModel {
 public:
  // A saved drawing's own entry, else one that is in no list; null in the mandala creator.
  PagePtr ColoringPage;
  CurrentDrawinSaveDataClass CurrentDrawinSaveData;

  // In pixels. Set both with SetCurrentDrawingSize.
  glm::vec2 DrawingSize{};
  glm::ivec2 DrawingSizeInt{};

  // Of the page when it is fitted to the viewport.
  Corners DrawingWorldSpaceCornersZoomedOut{};
  Corners DrawingScreenSpaceCornersZoomedOut{};

  // Of a built-in page's line art; zero for any other drawing.
  glm::ivec2 ColoringPageSizeInt{};

  void SetCurrentDrawingSize(glm::vec2 currentDrawingSize);
  void SaveDrawingCorners(const Node& drawingContainer);
};

}  // namespace coloring
