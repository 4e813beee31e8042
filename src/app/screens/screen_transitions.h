// How the index and the page lists slide over each other and over the canvas.
#pragma once

#include "engine/scene/animator.h"
#include "engine/scene/node.h"

namespace coloring {

// The animator that the navigator triggers. It starts on the index.
Animator& BuildScreenTransitions(Node& screens, Node& index, Node& pageLists);

}  // namespace coloring
