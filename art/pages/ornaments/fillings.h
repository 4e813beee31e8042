// Ways to decorate an upright shape. Each leaves out the detail that a small shape has no room for.
#pragma once

#include "pages/drawing/figure.h"

namespace coloring::art {

using Filling = Figure (*)(const Path& outline);

// The distance between parallel lines that leaves a comfortable strip to colour.
inline constexpr double kStrip = 15;

Figure Plain(const Path& outline);
Figure Echoed(const Path& outline);    // A second outline inside.
Figure Nested(const Path& outline);    // As many outlines as fit.
Figure Jewelled(const Path& outline);  // A second outline and a bead.
Figure Seeded(const Path& outline);    // A second outline and a drop.
Figure Flowered(const Path& outline);
Figure Split(const Path& outline);
Figure Veined(const Path& outline);
Figure Fanned(const Path& outline);
Figure Frilled(const Path& outline);  // A scalloped edge.
Figure Studded(const Path& outline);  // A border of beads.
Figure Faceted(const Path& polygon);  // Cut like a gem.

}  // namespace coloring::art
