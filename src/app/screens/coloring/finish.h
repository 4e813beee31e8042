// What a finished drawing is met with: the bar of the finish screen, or the finish popup.
#pragma once

namespace coloring {

class Node;
class PopupView;

Node& BuildFinishBar(Node& bottomBar);
Node& BuildFinishPopup(Node& container, PopupView& view);

}  // namespace coloring
