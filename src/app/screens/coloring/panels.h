// The coloring screen's own popups: the yes/no question, the finish popup and the free colour picker.
#pragma once

namespace coloring {

class Node;

void BuildPanels(Node& parent, Node& controllers);

// The same picker as a popup of the popup layer, for a layout that opens it through PopupManager::ShowColorPicker.
void BuildColorPickerPopup(Node& popupLayer);

}  // namespace coloring
