// Plain outlines and curves. Closed ones run clockwise around the origin.
#pragma once

#include <functional>
#include <string_view>

#include "pages/geometry/path.h"

namespace coloring::art {

// Samples a function from 0 to 1.
Path Plot(int steps, const std::function<Point(double)>& pointAt);

// A curve in SVG's notation, of which the absolute commands M, L, Q and C are understood.
Path Curve(std::string_view data);

Path Arc(const Disc& disc, double fromTurn, double toTurn);
Path Circle(const Disc& disc);
inline Path Circle(double radius) { return Circle({{}, radius}); }
Path Ellipse(Point center, Point radii);
Path Rectangle(const Box& box, double cornerRadius = 0);
Path Square(double halfSide, double cornerRadius = 0);

// These have a corner at the top.
Path Polygon(int corners, double radius);
Path Star(int points, double radius, double innerRadius);

Path Heart(double radius);

// Winds outwards from its centre and ends straight above it.
Path Spiral(double radius, double windings);

// An open path with bumps of about `width` on its left side, which is the outside of a clockwise outline.
Path Scalloped(const Path& path, double width);

}  // namespace coloring::art
