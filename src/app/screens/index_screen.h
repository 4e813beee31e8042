// The first screen: the title, the ways to start a drawing, and the gallery.
#pragma once

#include "engine/scene/node.h"

namespace coloring {

struct IndexScreen {
  Node& panel;
  Node& designButton;
  Node& reviewButton;
};

IndexScreen BuildIndexScreen(Node& screens);

}  // namespace coloring
