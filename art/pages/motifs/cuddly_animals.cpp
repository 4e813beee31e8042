/*
 * Composes seated toy animals from a shared body and head, which ToyBody and ToyHead supply. The
 * order carries the drawing: tails go before the body, ears before the head, and the face comes
 * last, so that roots are hidden under the part they grow from. Elephant uses its own oval for a
 * head, and its trunk must follow that oval.
 */
#include "pages/geometry/shapes.h"
#include "pages/motifs/motifs.h"
#include "pages/motifs/toy.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/parts.h"

namespace coloring::art {
namespace {

// Takes the right ear's centre and mirrors it. The inner circle keeps the same proportion at any
// size: a radius of 68 gives about 42.
Figure RoundEars(Point center, double radius) {
  return Figure().Pair(Plain(Circle(radius)).Shape(Circle(radius * 0.62)), {center});
}

}  // namespace

Figure Bear() {
  Figure bear = ToyBody(Echoed(Heart(56))).Add(RoundEars({150, -232}, 68)).Shape(ToyHead()).Add(BowTie());
  return bear.Add(Oval({0, -38}, {78, 64})).Add(Snout(-58)).Add(Eyes({88, -122}, 22)).Add(Cheeks());
}

Figure Panda() {
  Figure panda = ToyBody(Blossom(62)).Add(RoundEars({152, -228}, 72)).Shape(ToyHead());
  // The ring inside the patch shares its centre (80, -112) with the eyes added below, so move both
  // together.
  panda.Pair(Oval({86, -104}, {48, 62}, -0.09).Shape(Circle({{80, -112}, 31})));
  return panda.Add(Eyes({80, -112}, 20)).Add(Snout(-40)).Pair(Oval({142, -22}, {22, 16}, -0.08));
}

Figure Rabbit() {
  // The ear stands on the origin, so the pose below turns it about its root, and the head then
  // covers that root.
  const Figure ear =
      Figure().Shape(Whole("M0,0 L34,0 C85,-120 50,-235 0,-250")).Shape(Whole("M0,-10 C50,-100 28,-190 0,-208"));
  Figure rabbit = ToyBody(Primrose(64)).Pair(ear, {{72, -225}, 0.04}).Shape(ToyHead()).Add(Blossom(54), {{-122, -226}});
  // The teeth come before the muzzle halves, which overlap their upper edge.
  rabbit.Shape(Rectangle({{-21, -36}, {21, 14}}, 8))
      .Pair(Piece("M0,-64 L0,-40 C0,-8 48,-6 52,-38 C54,-62 20,-72 0,-64"));
  return rabbit.Shape(Whole("M0,-86 C34,-86 26,-60 0,-52")).Add(Eyes({88, -118}, 24)).Add(Cheeks());
}

Figure Mouse() {
  // The tail begins at (120, 250), inside the area the body is then drawn over.
  Figure mouse = Figure().Shape(Limb("M120,250 C330,270 210,90 310,60", 26, 18)).Add(ToyBody(Echoed(Star(5, 64, 36))));
  mouse.Add(RoundEars({185, -245}, 118)).Shape(ToyHead()).Add(Snout(-52)).Add(Eyes({78, -118}, 24));
  return mouse.Pair(Stroke("M112,-52 Q180,-78 250,-66").Add(Stroke("M112,-30 Q180,-30 238,2")));
}

Figure Monkey() {
  Figure monkey =
      Figure().Shape(Limb("M120,240 C330,260 350,60 275,50 C235,48 228,100 262,112", 36, 28)).Add(ToyBody(Zinnia(68)));
  monkey.Add(RoundEars({205, -100}, 62))
      .Add(Piece("M-40,-260 Q-50,-300 -20,-325 Q-12,-298 2,-290 Q14,-318 48,-322 Q30,-295 40,-260"));
  monkey.Shape(ToyHead()).Shape(
      Whole("M0,-170 C40,-240 150,-215 142,-120 C140,-100 134,-88 128,-80 C170,-10 90,34 0,34"));
  return monkey.Add(Eyes({68, -128}, 23))
      .Shape(Ellipse({0, -78}, {22, 14}))
      .Shape(Whole("M0,-36 L58,-42 C50,0 24,10 0,10"));
}

Figure Elephant() {
  const Path ear = Curve("M120,-215 C200,-320 365,-280 360,-130 C355,0 250,70 140,-10");
  Figure elephant =
      ToyBody(Echoed(Heart(52))).Pair(Echoed(ear).Add(Daisy(66), {{258, -135}})).Add(Oval({0, -115}, {178, 165}));
  // One path serves twice: the blank area hides the face beneath the trunk, then the pen line
  // outlines it. The creases have to come after both.
  const Path trunk = Limb("M0,-90 C-5,40 30,100 105,70", 104, 50);
  elephant.Add({Mark::Kind::Blank, trunk, 0})
      .Line(trunk, kPen)
      .Add(Stroke("M-24,-56 Q0,-44 24,-56"))
      .Add(Stroke("M-16,-22 Q6,-12 26,-26"));
  return elephant.Add(Eyes({82, -132}, 22)).Pair(Oval({112, -66}, {26, 19})).Add(Blossom(54), {{0, -262}});
}

Figure Koala() {
  const Figure ear = Plain(Scalloped(Closed(Circle(98)), 56)).Shape(Circle(62));
  // The ears are centred at the head's edge, so adding them after ToyHead would show their full
  // circles.
  Figure koala = ToyBody(Figure().Add(Leaf(140), {{-22, 66}, 0.05})).Pair(ear, {{195, -200}}).Shape(ToyHead());
  return koala.Shape(Whole("M0,-140 C42,-140 54,-60 46,-40 Q36,-14 0,-14"))
      .Add(Smile({0, 18}, 30))
      .Add(Eyes({98, -112}, 21))
      .Add(Cheeks());
}

}  // namespace coloring::art
