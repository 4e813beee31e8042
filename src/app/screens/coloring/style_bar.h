// The settings button, and the cards of gradients and brush styles that it slides up.
#pragma once

namespace coloring {

class Node;

// Returns the button. `behindTheBar` has the bar's rectangle, and is drawn before it.
Node& BuildStyleBar(Node& bar, Node& behindTheBar, Node& controllers);

}  // namespace coloring
