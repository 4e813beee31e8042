// The composition root: builds the app's scenes and connects its ports.
#pragma once

namespace coloring {

// Called once the engine exists and the platform's services are connected.
void StartApp();

}  // namespace coloring
