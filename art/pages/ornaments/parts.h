// The pieces that the drawn subjects share.
#pragma once

#include <string_view>

#include "pages/drawing/figure.h"
#include "pages/geometry/shapes.h"

namespace coloring::art {

// A shape or a line in the notation of `Curve`.
Figure Piece(std::string_view outline);
Figure Stroke(std::string_view line);

// A symmetric outline from its right half.
Path Whole(std::string_view half);

Figure Oval(Point center, Point radii, double turn = 0);

// A band with a round end, for tails, legs and stalks.
Path Limb(std::string_view spine, double startWidth, double endWidth);

// A dark eye with a glint.
Figure Eye(Point center, double radius);

// Two eyes whose glints are on the same side.
Figure Eyes(Point right, double radius);

Figure Smile(Point center, double halfWidth);

// Eyes, cheeks and a smile for a head of the given radius around the origin.
Figure HappyFace(double radius);

// A small nose with a mouth that curls to both sides.
Figure Snout(double y);

// Parallel lines that sag in the middle, far enough across to fill any part.
Figure Hoops(double spacing, double sag);

// Overlapping feathers or scales that hang down.
Figure Plumage(double radius);

}  // namespace coloring::art
