/*
 * Builds figures by appending marks in painting order, so that later ones cover earlier ones.
 * Copies get a new pose but keep their pens. `Window` brackets its content with clip marks, which
 * `Silhouette` counts to skip that content when halos and heavy outlines are made.
 */
#include "pages/drawing/figure.h"

namespace coloring::art {
namespace {

// The figure's silhouette as one patch of ink or paper, grown by half of `pen`.
Figure Shadow(const Figure& figure, Mark::Kind kind, double pen) {
  Figure shadow;
  for (const Mark& mark : figure.Silhouette()) {
    const bool open = mark.kind == Mark::Kind::Line;
    // Solid and blank marks are closed and filled, so an open line is traced there and back;
    // closing it directly would fill the area it bends around.
    shadow.Add({kind, open ? Joined(mark.path, Reversed(mark.path)) : mark.path, pen});
  }
  return shadow;
}

}  // namespace

Figure& Figure::Add(Mark mark) {
  // An empty outline drops both clip marks of a window, so they stay paired.
  if (!mark.path.empty()) _marks.push_back(std::move(mark));
  return *this;
}

Figure& Figure::Add(const Figure& figure, const Pose& pose) {
  for (const Mark& mark : figure._marks) _marks.push_back({mark.kind, Posed(mark.path, pose), mark.pen});
  return *this;
}

Figure& Figure::Window(const Path& outline, const Figure& content, double pen) {
  // The content covers the inner half of the shape's line, so the end mark strokes the outline
  // again.
  Shape(outline, pen).Add({Mark::Kind::BeginClip, outline}).Add(content);
  return Add({Mark::Kind::EndClip, outline, pen});
}

Figure& Figure::Pair(const Figure& figure, const Pose& pose) {
  // Posing comes before mirroring, so that the two stand symmetrically about the y axis of this
  // figure.
  const Figure posed = Figure().Add(figure, pose);
  return Add(posed).Add(posed.Mirrored());
}

Figure& Figure::Around(int count, const Figure& figure, double phase) {
  for (int i = 0; i < count; ++i) Add(figure, {.turn = (i + phase) / count});
  return *this;
}

Figure Figure::Mirrored() const {
  Figure mirrored = *this;
  for (Mark& mark : mirrored._marks) mark.path = Stretched(std::move(mark.path), {-1, 1});
  return mirrored;
}

Figure Figure::Emboldened() const {
  constexpr double kUnderPen = 8;  // Only its outer half shows.
  Figure bold;
  for (const Mark& mark : Silhouette()) {
    if (mark.kind == Mark::Kind::Shape) bold.Shape(mark.path, kUnderPen);
  }
  return bold.Add(*this);
}

Figure Figure::Haloed(double margin) const {
  // Half of each pen lies outside the silhouette: a margin of 10 gives pens 24 and 16, reaching 12
  // and 8, which leaves a ring 4 wide.
  return Shadow(*this, Mark::Kind::Solid, 2 * margin + kFinePen)
      .Add(Shadow(*this, Mark::Kind::Blank, 2 * margin - kFinePen))
      .Add(*this);
}

std::vector<Mark> Figure::Silhouette() const {
  std::vector<Mark> marks;
  int clips = 0;
  for (const Mark& mark : _marks) {
    if (mark.kind == Mark::Kind::BeginClip) ++clips;
    if (clips == 0) marks.push_back(mark);
    if (mark.kind == Mark::Kind::EndClip) --clips;
  }
  return marks;
}

}  // namespace coloring::art
