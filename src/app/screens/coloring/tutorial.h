// The tutorial's hand and how its gestures look. Nothing in it takes a touch.
#pragma once

namespace coloring {

class Node;

// Over everything in `parent` so far. The hand points at `shade` to show how a colour is chosen.
void BuildTutorial(Node& parent, Node& shade, Node& controllers);

}  // namespace coloring
