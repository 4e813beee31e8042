// The frame that hangs around the drawing on the finish screen.
#pragma once

namespace coloring {

class Node;

// Lies just outside the parent's rectangle.
Node& BuildPictureFrame(Node& parent);

}  // namespace coloring
