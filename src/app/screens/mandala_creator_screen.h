// The mandala creator on the canvas stage: its drawers, its guide lines and its two questions.
#pragma once

#include "app/screens/canvas_stage.h"

namespace coloring {

// Gives the node that holds the guide lines.
Node& BuildMandalaCreator(const CanvasStage& stage, Node& popupLayer);

}  // namespace coloring
