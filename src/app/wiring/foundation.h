// The scene objects that everything else relies on: settings, analytics, the frame rate, the language and storage.
#pragma once

namespace coloring {

class Node;

// Comes first in the main scene, so that these are created before their users.
void BuildFoundation(Node& scene);

}  // namespace coloring
