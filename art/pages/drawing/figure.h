// A line drawing as a value: marks stacked like cut paper, each hiding what lies under it.
#pragma once

#include <vector>

#include "pages/geometry/path.h"

namespace coloring::art {

inline constexpr int kPageSize = 1024;

// Nothing is drawn further than this from the page's centre lines.
inline constexpr double kPageReach = 496;

// Pen widths in pixels. They stay the same however a figure is scaled.
inline constexpr double kFinePen = 4;
inline constexpr double kPen = 5;

struct Mark {
  enum class Kind {
    Shape,  // Paper with an ink outline.
    Line,
    Solid,  // Ink all over.
    Blank,  // Paper all over.
    BeginClip,
    EndClip,
  };

  Kind kind;
  Path path;
  double pen = kPen;
};

class Figure {
 public:
  Figure& Add(Mark mark);
  Figure& Add(const Figure& figure, const Pose& pose = {});

  Figure& Shape(Path outline, double pen = kPen) { return Add({Mark::Kind::Shape, std::move(outline), pen}); }
  Figure& Detail(Path outline) { return Shape(std::move(outline), kFinePen); }
  Figure& Line(Path path, double pen = kFinePen) { return Add({Mark::Kind::Line, std::move(path), pen}); }
  Figure& Solid(Path outline) { return Add({Mark::Kind::Solid, std::move(outline), 0}); }

  // A shape through which `content` shows.
  Figure& Window(const Path& outline, const Figure& content, double pen = kPen);

  // `figure` and its mirror image in the y axis.
  Figure& Pair(const Figure& figure, const Pose& pose = {});

  // `count` copies around the origin, the first one turned by `phase` of the step between them.
  Figure& Around(int count, const Figure& figure, double phase = 0);

  Figure Mirrored() const;

  // With a heavier line around the whole, which lifts it from its background.
  Figure Emboldened() const;

  // With an outlined margin around the whole, like a sticker's.
  Figure Haloed(double margin) const;

  // The marks that make the silhouette, which leaves out whatever shows through a window.
  std::vector<Mark> Silhouette() const;

  const std::vector<Mark>& Marks() const { return _marks; }

 private:
  std::vector<Mark> _marks;
};

}  // namespace coloring::art
