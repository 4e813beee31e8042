// The coloring screen's own popups: the yes/no question, the finish popup and the free colour picker.
#pragma once

namespace coloring {

class Node;

void BuildPanels(Node& parent, Node& controllers);

}  // namespace coloring
