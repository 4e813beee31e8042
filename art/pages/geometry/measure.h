// Sizes of paths and distances to them. All but `Length` treat a path as closed.
#pragma once

#include "pages/geometry/path.h"

namespace coloring::art {

double Length(const Path& path);

// Positive when the outline runs clockwise.
double SignedArea(const Path& outline);

Box Bounds(const Path& outline);
double DistanceToSegment(Point point, Point from, Point to);

// How far a point is inside an outline; negative outside.
double Depth(const Path& outline, Point point);

// The largest disc that fits inside.
Disc InscribedDisc(const Path& outline);

}  // namespace coloring::art
