// The page selector and the gallery, under one header, and the popup that offers a page's saved drawings.
#pragma once

#include "engine/scene/node.h"

namespace coloring {

class InitColoringpageIndex;

// The catalogue goes on a node of its own in `scene`, since it runs while the lists are hidden.
InitColoringpageIndex& BuildPageLists(Node& scene, Node& panel, Node& popupLayer);

}  // namespace coloring
