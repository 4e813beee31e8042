// The popup layer with its questions, notices and promotions, the wait panel and the consent panel.
#pragma once

#include "engine/scene/node.h"

namespace coloring {

class PopupManager;

struct Popups {
  Node& layer;  // Other screens add their popups here, with kit::AddPopup.
  Node& privacyPanel;
  PopupManager& manager;
};

Popups BuildPopups(Node& popupRoot);

}  // namespace coloring
