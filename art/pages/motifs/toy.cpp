/*
 * Builds the parts of a sitting toy around shared coordinates, with the head as a bare outline so
 * that a caller can choose its filling.
 */
#include "pages/motifs/toy.h"

#include "pages/geometry/shapes.h"
#include "pages/ornaments/parts.h"

namespace coloring::art {

Figure Paw() {
  return Oval({}, {66, 80}).Add(Oval({0, 22}, {35, 32})).Add(Oval({0, -46}, {13, 15})).Pair(Oval({34, -28}, {12, 14}));
}

Figure Hoof() { return Oval({}, {66, 76}).Add(Oval({}, {44, 54})); }

// The arms go in first, so the trunk covers their shoulders. The badge and the foot must be drawn
// around the origin, since they are moved into place here.
Figure ToyBody(const Figure& badge, const Figure& foot) {
  return Figure()
      .Pair(Figure().Shape(Limb("M80,55 Q160,80 188,150", 84, 72)))
      .Shape(Whole("M0,0 L95,10 C145,90 170,200 150,270 C130,312 60,316 0,316"))
      .Add(Oval({0, 190}, {92, 100}))
      .Add(badge, {{0, 186}})
      .Pair(foot, {{162, 272}, 0.06});
}

Path ToyHead() { return Whole("M0,-270 C120,-270 200,-185 200,-90 C200,10 105,55 0,55"); }

Figure Cheeks() { return Figure().Pair(Oval({138, -42}, {27, 20})); }

Figure BowTie() {
  return Figure().Pair(Piece("M0,72 C40,36 84,26 84,72 C84,118 40,108 0,72")).Shape(Circle({{0, 72}, 20}));
}

}  // namespace coloring::art
