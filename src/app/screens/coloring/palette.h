// The colour bar's content. Each fills the area that it is given; the shades come before the families.
#pragma once

#include "engine/scene/node.h"

namespace coloring {

void BuildShades(Node& area);
void BuildFamilies(Node& area);
void BuildSwatches(Node& area);

}  // namespace coloring
