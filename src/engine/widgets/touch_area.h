// Takes the touches over its node's rectangle without drawing anything.
#pragma once

#include "engine/scene/component.h"

namespace coloring {

class TouchArea : public Component {};

}  // namespace coloring
