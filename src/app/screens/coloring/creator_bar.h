// The bottom bar's panel in the mandala creator: the six tools, the number of segments, and the clear button above it.
#pragma once

namespace coloring {

class Node;

Node& BuildCreatorBar(Node& bar);

}  // namespace coloring
