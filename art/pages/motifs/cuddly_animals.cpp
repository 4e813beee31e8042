#include "pages/motifs/motifs.h"
#include "pages/motifs/parts.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"

namespace coloring::art {
namespace {

Figure ToyBody(const Figure& badge) {
  const Figure foot =
      Oval({}, {66, 80}).Add(Oval({0, 22}, {35, 32})).Add(Oval({0, -46}, {13, 15})).Pair(Oval({34, -28}, {12, 14}));
  return Figure()
      .Pair(Figure().Shape(Limb("M80,55 Q160,80 188,150", 84, 72)))
      .Shape(Whole("M0,0 L95,10 C145,90 170,200 150,270 C130,312 60,316 0,316"))
      .Add(Oval({0, 190}, {92, 100}))
      .Add(badge, {{0, 186}})
      .Pair(foot, {{162, 272}, 0.06});
}

Figure BowTie() {
  return Figure().Pair(Piece("M0,72 C40,36 84,26 84,72 C84,118 40,108 0,72")).Shape(Circle({{0, 72}, 20}));
}

Path Head() { return Whole("M0,-270 C120,-270 200,-185 200,-90 C200,10 105,55 0,55"); }

Figure RoundEars(Point center, double radius) {
  return Figure().Pair(Plain(Circle(radius)).Shape(Circle(radius * 0.62)), {center});
}

Figure SideEar() { return Echoed(Curve("M160,-195 C210,-245 275,-225 298,-195 C270,-140 210,-125 175,-145")); }

Figure Cheeks() { return Figure().Pair(Oval({138, -42}, {27, 20})); }

Figure PigSnout(Point radii) { return Oval({}, radii).Pair(Oval({radii.x * 0.38, -4}, {12, 17})); }

}  // namespace

Figure Bear() {
  Figure bear = ToyBody(Echoed(Heart(56))).Add(RoundEars({150, -232}, 68)).Shape(Head()).Add(BowTie());
  return bear.Add(Oval({0, -38}, {78, 64})).Add(Snout(-58)).Add(Eyes({88, -122}, 22)).Add(Cheeks());
}

Figure Panda() {
  Figure panda = ToyBody(Blossom(62)).Add(RoundEars({152, -228}, 72)).Shape(Head());
  panda.Pair(Oval({86, -104}, {48, 62}, -0.09).Shape(Circle({{80, -112}, 31})));
  return panda.Add(Eyes({80, -112}, 20)).Add(Snout(-40)).Pair(Oval({142, -22}, {22, 16}, -0.08));
}

Figure Rabbit() {
  const Figure ear =
      Figure().Shape(Whole("M0,0 L34,0 C85,-120 50,-235 0,-250")).Shape(Whole("M0,-10 C50,-100 28,-190 0,-208"));
  Figure rabbit = ToyBody(Primrose(64)).Pair(ear, {{72, -225}, 0.04}).Shape(Head()).Add(Blossom(54), {{-122, -226}});
  rabbit.Shape(Rectangle({{-21, -36}, {21, 14}}, 8))
      .Pair(Piece("M0,-64 L0,-40 C0,-8 48,-6 52,-38 C54,-62 20,-72 0,-64"));
  return rabbit.Shape(Whole("M0,-86 C34,-86 26,-60 0,-52")).Add(Eyes({88, -118}, 24)).Add(Cheeks());
}

Figure Pig() {
  const Figure ear = Echoed(Curve("M70,-250 C110,-310 180,-320 215,-305 C228,-260 212,-200 170,-175"));
  Figure pig = ToyBody(Daisy(66)).Pair(ear).Shape(Head()).Add(BowTie()).Add(PigSnout({66, 48}), {{0, -62}});
  return pig.Add(Smile({0, 10}, 36)).Add(Eyes({94, -128}, 22)).Add(Cheeks());
}

Figure Mouse() {
  Figure mouse = Figure().Shape(Limb("M120,250 C330,270 210,90 310,60", 26, 18)).Add(ToyBody(Echoed(Star(5, 64, 36))));
  mouse.Add(RoundEars({185, -245}, 118)).Shape(Head()).Add(Snout(-52)).Add(Eyes({78, -118}, 24));
  return mouse.Pair(Stroke("M112,-52 Q180,-78 250,-66").Add(Stroke("M112,-30 Q180,-30 238,2")));
}

Figure Monkey() {
  Figure monkey =
      Figure().Shape(Limb("M120,240 C330,260 350,60 275,50 C235,48 228,100 262,112", 36, 28)).Add(ToyBody(Zinnia(68)));
  monkey.Add(RoundEars({205, -100}, 62))
      .Add(Piece("M-40,-260 Q-50,-300 -20,-325 Q-12,-298 2,-290 Q14,-318 48,-322 Q30,-295 40,-260"));
  monkey.Shape(Head()).Shape(Whole("M0,-170 C40,-240 150,-215 142,-120 C140,-100 134,-88 128,-80 C170,-10 90,34 0,34"));
  return monkey.Add(Eyes({68, -128}, 23))
      .Shape(Ellipse({0, -78}, {22, 14}))
      .Shape(Whole("M0,-36 L58,-42 C50,0 24,10 0,10"));
}

Figure Elephant() {
  const Path ear = Curve("M120,-215 C200,-320 365,-280 360,-130 C355,0 250,70 140,-10");
  Figure elephant =
      ToyBody(Echoed(Heart(52))).Pair(Echoed(ear).Add(Daisy(66), {{258, -135}})).Add(Oval({0, -115}, {178, 165}));
  const Path trunk = Limb("M0,-90 C-5,40 30,100 105,70", 104, 50);
  elephant.Add({Mark::Kind::Blank, trunk, 0})
      .Line(trunk, kPen)
      .Add(Stroke("M-24,-56 Q0,-44 24,-56"))
      .Add(Stroke("M-16,-22 Q6,-12 26,-26"));
  return elephant.Add(Eyes({82, -132}, 22)).Pair(Oval({112, -66}, {26, 19})).Add(Blossom(54), {{0, -262}});
}

Figure Koala() {
  const Figure ear = Plain(Scalloped(Closed(Circle(98)), 56)).Shape(Circle(62));
  Figure koala = ToyBody(Figure().Add(Leaf(140), {{-22, 66}, 0.05})).Pair(ear, {{195, -200}}).Shape(Head());
  return koala.Shape(Whole("M0,-140 C42,-140 54,-60 46,-40 Q36,-14 0,-14"))
      .Add(Smile({0, 18}, 30))
      .Add(Eyes({98, -112}, 21))
      .Add(Cheeks());
}

Figure Deer() {
  const Figure antler = Plain(Limb("M100,-330 Q150,-330 185,-375", 28, 26))
                            .Shape(Limb("M98,-335 Q70,-365 62,-400", 28, 26))
                            .Shape(Limb("M70,-240 Q110,-320 128,-430", 34, 26));
  const Figure face = Piece("M0,-60 C20,-120 40,-190 110,-190 C170,-190 200,-120 220,-60 L220,70 L0,70")
                          .Add(Oval({46, -218}, {15, 13}));
  Figure deer = ToyBody(Primrose(62)).Pair(antler).Pair(SideEar(), {.turn = -0.02}).Window(Head(), Figure().Pair(face));
  return deer.Add(Snout(-52)).Add(Eyes({96, -112}, 25)).Add(Cheeks());
}

Figure Unicorn() {
  const Figure lock = Piece("M0,0 C110,-10 165,80 130,170 C122,200 135,222 160,232 C60,260 10,150 0,0")
                          .Add(Stroke("M0,0 C110,50 50,190 160,232"));
  const Figure ear = Echoed(Curve("M85,-235 C100,-310 150,-345 190,-352 C210,-290 200,-230 160,-190"));
  Figure unicorn = Figure().Add(lock, {{150, 60}, -0.05, 1.1}).Add(ToyBody(Echoed(Star(5, 66, 38))));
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

Figure Cow() {
  Figure cow = ToyBody(Blossom(60))
                   .Pair(SideEar())
                   .Pair(Piece("M85,-245 C120,-270 122,-300 125,-335 C175,-305 175,-245 140,-210"));
  cow.Window(Head(), Piece("M-30,-290 C-10,-200 -30,-90 -110,-78 C-160,-72 -190,-100 -220,-90 L-220,-290")
                         .Add(Oval({140, -215}, {60, 46}, 0.1)));
  return cow.Add(PigSnout({122, 66}), {{0, -4}}).Add(Smile({0, 32}, 30)).Add(Eyes({80, -125}, 22));
}

}  // namespace coloring::art
