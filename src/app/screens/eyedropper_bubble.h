// The eyedropper's look: a drop that points at the finger from above, where the hand does not hide it.
#pragma once

namespace coloring {

class EyeDropperView;
class Node;

EyeDropperView& BuildEyedropperBubble(Node& parent);

}  // namespace coloring
