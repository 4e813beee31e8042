// What the bottom bar offers while the stamp tool or the text tool is active. The controllers go on a node that is
// always active.
#pragma once

#include "engine/scene/node.h"

namespace coloring {

class TextController;

void BuildStampPalette(Node& bar, Node& controllers);
TextController& BuildFontPanel(Node& bar, Node& controllers);

}  // namespace coloring
