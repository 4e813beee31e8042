/*
 * Draws a frog, a turtle, a sheep and a hedgehog, working from the parts furthest back towards the
 * face. Legs and feet go in early so that the body covers their upper ends, and repeated parts
 * such as feet, fleece and spines are made once around the origin or by a small helper, then
 * posed.
 */
#include "pages/drawing/tiling.h"
#include "pages/geometry/shapes.h"
#include "pages/motifs/motifs.h"
#include "pages/ornaments/bands.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/parts.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {

Figure Frog() {
  // Centred on the origin because both the hind and the front legs reuse it.
  const Figure foot = Piece("M-25,-30 L-56,14 C-68,42 -32,46 -22,22 C-24,56 24,56 22,22 C32,46 68,42 56,14 L25,-30");
  Figure frog =
      Echoed(Ellipse({0, 235}, {335, 85}))
          .Pair(Oval({185, 130}, {66, 108}, 0.09).Add(Oval({205, 100}, {20, 26}, 0.09)).Add(foot, {{205, 222}, -0.1}));
  frog.Add(Oval({0, 100}, {155, 150})).Window(Ellipse({0, 120}, {88, 112}), Hoops(38, 220));
  frog.Pair(Figure().Shape(Limb("M128,70 Q122,160 92,215", 52, 46)).Add(foot, {{88, 240}}));
  // The crown goes before the head, which hides its lower edge at y -160.
  frog.Shape(Whole("M0,-262 L26,-212 L62,-250 L50,-160 L0,-160")).Shape(Circle({{0, -272}, 15}));
  frog.Shape(Whole("M0,-180 L52,-176 C70,-265 205,-245 182,-128 C250,-50 190,52 0,52"))
      .Pair(Plain(Circle({{119, -165}, 44})));
  return frog.Add(Eyes({115, -162}, 25))
      .Shape(Whole("M0,-52 Q60,-52 108,-70 C85,0 35,12 0,12"))
      .Pair(Oval({158, -56}, {24, 19}));
}

Figure Turtle() {
  Figure turtle = Piece("M270,40 Q330,60 365,20 Q365,110 255,105");
  // Legs at -85 and 215 are lowered by 12; those at -10 and 150 stay at 0. The lowered ones come
  // later and overlap their neighbours, so they read as nearer.
  for (const double x : {-10, 150, -85, 215})
    turtle.Add(Piece("M-42,80 L-52,190 Q0,215 52,190 L42,80"), {{x, x < -50 || x > 200 ? 12 : 0}});
  turtle.Shape(Limb("M-110,70 Q-210,60 -230,-40", 100, 96))
      .Add(Plain(Circle(108)).Add(HappyFace(108)), {{-245, -85}, -0.02});
  // The lattice and the hexagon must share the size 78 for the plates to fit together. The window
  // then trims them to the shell.
  const Figure plates = Figure().Add(Tiled(HexLattice(78), Flowered(Polygon(6, 78))), {{0, -70}});
  const Figure shell = Figure()
                           .Window(Whole("M0,-205 C140,-205 215,-80 215,70 L0,70"), plates)
                           .Add(StraightBand(kScallops, {460, 48}), {{0, 112}});
  return turtle.Add(shell, {{68, 0}});
}

Figure Sheep() {
  const auto fleece = [](Point center, Point radii, double curl) {
    return Plain(Scalloped(Closed(Ellipse(center, radii)), curl));
  };
  Figure sheep;
  for (const double x : {-110, -35, 105, 180})
    sheep.Shape(Rectangle({{x - 26, 100}, {x + 26, 280}}, 14)).Line({{x - 26, 245}, {x + 26, 245}});
  sheep.Add(fleece({290, -30}, {40, 40}, 42)).Add(fleece({30, 10}, {250, 175}, 84));
  // The x coordinate also sets the curl's turn, so x 50 is half a turn.
  for (const Point at : {Point(70, -90), {185, -35}, {85, 20}, {175, 85}, {50, 122}, {-60, 105}})
    sheep.Line(Posed(Spiral(32, 1.6), {at, at.x / 100}));
  Figure head =
      Figure().Pair(Echoed(Curve("M80,-60 C130,-90 190,-50 200,-10 C160,20 105,10 80,-20"))).Add(Oval({}, {108, 122}));
  head.Add(fleece({0, -105}, {88, 46}, 54)).Add(Eyes({48, -2}, 18)).Add(Snout(48), {.at = {0, 10}, .scale = 0.8});
  return sheep.Add(head, {{-150, -85}, -0.02});
}

Figure Hedgehog() {
  Figure coat;
  // Outer rings go first, so the inner ones cover their roots.
  for (const auto& [radius, spines] : {std::pair{330.0, 5}, {250.0, 4}, {165.0, 3}}) {
    // Shifting by 190 - radius puts the tip of a 190-high spine at the ring's radius: for 330 the
    // base is at -140 and the tip at -330.
    const Figure spine = Figure().Add(Upright({kLeaf, Echoed}, {112, 190}), {{0, 190 - radius}});
    // Counts down so that the upright spine ends on top. The product is a double before the
    // division, so i / spines doesn't truncate.
    for (int i = spines; i >= 0; --i) coat.Pair(spine, {.turn = 0.24 * i / spines});
  }
  Figure hedgehog =
      Oval({-90, 170}, {48, 30}).Add(Oval({170, 170}, {48, 30})).Add(Oval({50, 60}, {265, 108})).Add(coat, {{60, 50}});
  // The blossom covers the middle of the coat, and the face then overlaps its front spines.
  hedgehog.Add(Blossom(62), {{70, 50}})
      .Add(Piece("M-345,50 C-270,30 -250,-75 -150,-75 C-10,-75 10,150 -130,152 C-220,152 -300,120 -345,50"));
  hedgehog.Add(Echoed(Circle({{-95, -62}, 36}))).Add(Eye({-195, 22}, 21)).Solid(Circle({{-345, 48}, 21}));
  return hedgehog.Add(Oval({-135, 76}, {28, 20})).Add(Stroke("M-270,86 Q-235,112 -200,90"));
}

}  // namespace coloring::art
