// What the user sees while the app starts: the loading scene, and the main scene's splash, which looks the same.
#pragma once

#include "engine/scene/node.h"

namespace coloring {

void BuildLoadingScene(Node& scene);

// Inactive; the navigator shows it.
Node& BuildSplash(Node& overlay);

}  // namespace coloring
