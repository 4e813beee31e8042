// Sharing, ads, notifications and the review prompt.
#pragma once

namespace coloring {

class Node;

// `guiContainer` is what makes room for the banner.
void BuildServices(Node& scene, Node& guiContainer, Node& popupLayer);

}  // namespace coloring
