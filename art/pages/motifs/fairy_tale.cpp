/*
 * Assembles a unicorn, a dragon, a rainbow and a mushroom house by stacking parts from back to
 * front. The two creatures put manes, wings and tails behind a ToyBody and then build the face
 * over the head. The rainbow and the house depend on matching measures between neighbouring parts,
 * and details such as planks and spots are cut to shape by the window that holds them.
 */
#include "pages/geometry/shapes.h"
#include "pages/motifs/motifs.h"
#include "pages/motifs/toy.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/parts.h"
#include "pages/ornaments/petals.h"
#include "pages/scenery/sky.h"

namespace coloring::art {

Figure Unicorn() {
  // The lock hangs from the origin, so its poses turn and scale it about the root. The first use,
  // behind the body, is on one side only; the later two are mirrored.
  const Figure lock = Piece("M0,0 C110,-10 165,80 130,170 C122,200 135,222 160,232 C60,260 10,150 0,0")
                          .Add(Stroke("M0,0 C110,50 50,190 160,232"));
  const Figure ear = Echoed(Curve("M85,-235 C100,-310 150,-345 190,-352 C210,-290 200,-230 160,-190"));
  Figure unicorn = Figure().Add(lock, {{150, 60}, -0.05, 1.1}).Add(ToyBody(Echoed(Star(5, 66, 38)), Hoof()));
  unicorn.Pair(lock, {{125, -140}, 0.01, 0.9})
      .Pair(lock, {{120, -235}, -0.02, 0.85})
      .Pair(ear)
      .Add(Oval({0, -110}, {182, 162}));
  unicorn.Add(Oval({0, -8}, {112, 66}))
      .Pair(Figure().Solid(Ellipse({42, -24}, {7, 10})))
      .Add(Smile({0, 24}, 36))
      .Add(Eyes({86, -118}, 26));
  unicorn.Window(Whole("M0,-455 L46,-250 L0,-250"), Figure().Add(Hoops(40, 0), {{0, -340}, -0.05}));
  return unicorn.Pair(Daisy(44), {{86, -232}}).Add(Blossom(54), {{0, -238}});
}

Figure Dragon() {
  // The ribs share the wing's peak at (255, -95) and end on three points of its lower edge. Keep
  // these coordinates equal to those in the wing outline.
  const Figure ribs = Stroke("M255,-95 L385,85").Add(Stroke("M255,-95 L295,110")).Add(Stroke("M255,-95 L205,140"));
  const Figure wing =
      Figure().Window(Curve("M100,70 Q190,20 255,-95 Q365,-40 385,85 Q330,55 295,110 Q235,85 205,140 L100,140"), ribs);
  // The tail goes first, so the body covers its thick root, and the leaf sits over its thin end
  // near (330, 225).
  Figure dragon =
      Plain(Limb("M120,260 Q300,330 330,225", 80, 24)).Add(Upright({kLeaf, Split}, {84, 100}), {{326, 245}, 0.04});
  dragon.Pair(wing).Add(ToyBody(Figure().Window(Ellipse({0, 4}, {92, 100}), Hoops(40, 200))));
  dragon.Pair(Figure().Window(Curve("M80,-245 Q150,-285 160,-365 Q215,-280 160,-195"),
                              Figure().Add(Hoops(44, 0), {{0, -12}, 0.08})));
  for (const double turn : {0.17, 0.26}) dragon.Pair(Upright({kLeaf}, {60, 120}), {{160, -115}, turn});
  dragon.Pair(Upright({kGothic}, {56, 70}), {{44, -250}, 0.03})
      .Shape(ToyHead())
      .Add(Upright({kLeaf, Split}, {66, 140}), {{0, -195}});
  dragon.Add(Oval({0, -22}, {118, 68})).Pair(Figure().Solid(Ellipse({44, -46}, {8, 11}))).Add(Smile({0, 6}, 56));
  return dragon.Pair(Plain(Circle({{92, -138}, 42}))).Add(Eyes({88, -135}, 27));
}

Figure Rainbow() {
  Figure rainbow;
  // Radii 330, 296, 262, 228, 194 and 160 give six bands, the innermost edge being 126. The inner
  // arc runs backwards so that the joined outline goes out along one edge and returns along the
  // other.
  for (double radius = 330; radius > 130; radius -= 34)
    rainbow.Shape(Joined(Arc({{}, radius}, -0.25, 0.25), Arc({{}, radius - 34}, 0.25, -0.25)));
  // The clouds come last, centred at x 220, to cover the rainbow's feet, which reach from 126 to
  // 330.
  return Figure().Add(Sun(135).Add(HappyFace(80), {{0, -8}}), {{0, -385}}).Add(rainbow).Pair(Cloud(150), {{220, 15}});
}

Figure ToadstoolHouse() {
  const Figure window = Echoed(Circle(44)).Around(4, Figure().Line({{}, {0, -29}}));
  // A quarter turn makes the hoops run up and down the door as boards.
  const Figure planks = Figure().Add(Hoops(34, 0), {{17, 0}, 0.25});
  Figure house = Plain(Whole("M0,-40 L140,-40 C170,80 215,240 165,310 L0,310"))
                     .Shape(Whole("M0,112 C60,112 78,160 78,310 L0,310"));
  house.Window(Whole("M0,132 C44,132 58,170 58,310 L0,310"), planks)
      .Pair(window, {{100, 82}})
      .Shape(Circle({{34, 232}, 10}));
  // The chimney reaches down to y -180, where the cap, added last, covers its foot.
  house.Shape(Rectangle({{130, -310}, {186, -180}})).Shape(Rectangle({{118, -332}, {198, -302}}, 10));
  Figure spots = Figure().Add(Flowered(Circle({{0, -160}, 74}))).Add(Oval({0, -310}, {70, 42}));
  spots.Pair(Echoed(Circle({{165, -150}, 48})).Add(Echoed(Circle({{270, -55}, 44}))).Shape(Circle({{105, -52}, 28})));
  return house.Window(Whole("M0,-305 C170,-305 310,-170 322,-45 C322,5 150,12 0,12"), spots);
}

}  // namespace coloring::art
