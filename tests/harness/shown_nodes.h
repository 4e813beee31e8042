// What of the running app a person can see, or can bring into sight by scrolling.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace coloring {

class Node;

// Active, not faded or scaled to nothing, and on the screen or in a list that is. Something may still cover it.
bool IsShown(const Node& node);
bool IsShown(std::string_view name);

// In tree order, and where the next frame has them: a change made since the last frame is laid out first.
std::vector<Handle<Node>> ShownNodes();
std::vector<Handle<Node>> ShownNodes(std::string_view name);

// The first of that name. Throws if there is none.
Node& ShownNode(std::string_view name);

// What the shown labels say.
std::vector<std::string> ShownTexts();

// Through every list that it lies in. True if that moved it.
bool ScrollIntoView(const Node& node);

}  // namespace coloring
