// The controls over the canvas: the top and bottom bars, and the coloring screen's own popups.
#pragma once

namespace coloring {

class Node;

// Everything is built shown, under an inactive root, and the components that hide it come last. So when the root is
// activated every component is created, and hears its events from then on, hidden or not.
Node& BuildColoringScreen(Node& parent);

}  // namespace coloring
