/*
 * Builds a teardrop in one of two ways by size: a small one is a single jewelled outline, a larger
 * one is scalloped, echoed and given a flower.
 */
#include "pages/ornaments/paisley.h"

#include "pages/geometry/inset.h"
#include "pages/geometry/shapes.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"

namespace coloring::art {

Figure Paisley(double radius) {
  const Path unit =
      Curve("M0,1 C-.6,1 -1,.55 -1,-.1 C-1,-1.2 -.3,-2.2 .95,-2.2 C.3,-1.7 .4,-1.2 .72,-.78 C1.3,0 .9,1 0,1");
  // The 16 taken off the radius leaves room for the scallops, which run 9 outside this outline.
  const Path outline = Posed(unit, {.scale = radius - 16});
  if (radius < 66) return Jewelled(Posed(unit, {.scale = radius}));
  Figure paisley = Figure().Detail(Scalloped(Closed(Inset(outline, -9)), 34));

  return paisley.Add(Echoed(outline)).Add((radius < 80 ? Blossom : Daisy)(radius - 40), {{0, -0.08 * radius}});
}

}  // namespace coloring::art
