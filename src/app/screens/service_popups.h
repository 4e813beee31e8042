// The popups for sharing, for getting the puzzle app, and for the maker's other apps.
#pragma once

#include "services/sharing/social_manager.h"

namespace coloring {

// Returns the gallery's buttons that depend on what is installed.
SocialManager::Config BuildServicePopups(Node& popupLayer);

}  // namespace coloring
