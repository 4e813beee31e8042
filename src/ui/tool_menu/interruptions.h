// What closes both the tool menu and the settings bar.
#pragma once

#include "engine/core/event.h"

namespace coloring {

// The user touches the drawing, undoes, takes the eraser, or gets a popup.
void WhenUserMovesOn(Object& owner, const Action& listener);

}  // namespace coloring
