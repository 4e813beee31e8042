// The bar under the canvas, with the undo button above it. It holds a panel for each GUI mode.
#pragma once

#include "engine/core/handle.h"

namespace coloring {

class BottomBarController;
class Node;
class TextController;

struct BottomBar {
  Handle<BottomBarController> controller;
  Handle<TextController> fonts;
};

// `controllers` is a node that is always active, and later in the tree.
BottomBar BuildBottomBar(Node& parent, Node& controllers);

}  // namespace coloring
