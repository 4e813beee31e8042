// The white stage on which drawings are coloured, with the main camera, the fill tool and the eyedropper.
#pragma once

#include "engine/core/handle.h"

namespace coloring {

class Node;

// Where the other tools and the coloring screen's controls go.
struct CanvasStage {
  // A tool is plugged in as a component of a child of this node, named as in `tool_node` (canvas/drawer.h). Its manager
  // is connected to its port in canvas/ports/.
  Handle<Node> tools;

  // The zoom container, and three layers in it that have the drawing's rectangle and are measured in its pixels.
  Handle<Node> zoomContainer;
  Handle<Node> paint;  // Fills and brush lines.
  Handle<Node> mandalaCreatorCanvas;
  Handle<Node> textAndStampContainer;

  // The screen above the ad banner, in UI units, on the object layer "UI" and the sorting layer of the bars. The
  // viewport is what the bottom bar leaves of it.
  Handle<Node> guiContainer;
};

CanvasStage BuildCanvasStage(Node& sceneRoot);

}  // namespace coloring
