// The button that shows the active tool, and the card with the other tools that opens above it.
#pragma once

namespace coloring {

class Node;

void BuildToolMenu(Node& bar);

}  // namespace coloring
