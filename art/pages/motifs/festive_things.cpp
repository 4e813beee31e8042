/*
 * Draws party and holiday subjects by stacking shapes, with patterns cut to an outline by Window.
 * Patterns are made larger than the outline on purpose of covering it fully, and the window trims
 * the excess. Balloons differs in collecting its strings and balloons in two separate figures, so
 * that no string crosses a balloon.
 */
#include "pages/geometry/shapes.h"
#include "pages/motifs/motifs.h"
#include "pages/ornaments/bands.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/parts.h"

namespace coloring::art {

Figure Cupcake() {
  Figure pleats;
  // The pleats lean inwards like the cup's sides: x 150 runs from 165 at the top to 117 at the
  // bottom. They end at 320, and the window trims them to the curved base.
  for (const double x : {30, 90, 150}) pleats.Pair(Figure().Line({{x * 1.1, 40}, {x * 0.78, 320}}));
  Figure cupcake =
      Figure().Window(Whole("M0,40 L225,40 L165,300 Q80,320 0,320"), pleats).Add(Echoed(Heart(70)), {{0, 205}});
  // The icing is stacked upwards, so the next tier hides the top of the one before it.
  cupcake.Shape(Joined(Scalloped(Curve("M275,30 Q0,120 -275,30"), 76),
                       Curve("M-240,30 C-270,-70 -120,-90 0,-90 C120,-90 270,-70 240,30")));
  cupcake.Add(Piece("M-185,-60 C-225,-160 -90,-185 0,-185 C110,-185 215,-150 185,-75 C130,-10 -120,0 -185,-60"));
  cupcake.Add(Piece("M-122,-155 C-150,-235 -50,-262 0,-262 C70,-262 150,-225 120,-165 C80,-115 -80,-110 -122,-155"));
  // The first element names its type so that the bare braces after it become Points as well.
  for (const Point at : {Point(-185, 10),
                         {-98, 32},
                         {0, 40},
                         {98, 30},
                         {185, 2},
                         {-125, -88},
                         {-42, -66},
                         {48, -70},
                         {132, -100},
                         {-58, -180},
                         {50, -182}}) {
    // The tilt is derived from the position, which varies it without random numbers: x 0 lies
    // level, while x 50 gives about 0.29 of a turn.
    cupcake.Add(Oval(at, {21, 12}, at.x / 170));
  }
  return cupcake.Add(Stroke("M0,-320 Q10,-372 52,-385"))
      .Shape(Circle({{0, -285}, 48}))
      .Add(Oval({-16, -299}, {13, 10}, -0.1));
}

Figure EasterEgg() {
  Figure paint;
  double y = -240;
  // Depths are added before placing, because a band is positioned by its lower edge. The edges
  // fall at -188, -144, -74, 50, 90, 168 and 234, so the bands meet without gaps; a new depth
  // shifts those after it.
  for (const auto& [band, depth] : {std::pair{&kScallops, 52},
                                    {&kBeads, 44},
                                    {&kZigzag, 70},
                                    {&kBlossoms, 124},
                                    {&kRope, 40},
                                    {&kHearts, 78},
                                    {&kBreakers, 66}}) {
    paint.Add(StraightBand(*band, {620, depth}), {{0, y += depth}});
  }
  return Figure().Window(Whole("M0,-320 C140,-320 245,-100 245,60 C245,220 135,310 0,310"), paint);
}

Figure Pumpkin() {
  Figure pumpkin = Piece("M-35,-180 Q-30,-270 20,-305 L66,-275 Q30,-240 38,-180")
                       .Add(Leaf(200), {{-20, -205}, -0.19})
                       .Add(Leaf(160), {{30, -205}, 0.2});
  // The ribs go from the outside in, leaving the middle one whole on top.
  pumpkin.Pair(Oval({175, 20}, {150, 205})).Pair(Oval({95, 22}, {150, 222})).Add(Oval({0, 25}, {105, 228}));
  pumpkin.Pair(Echoed(Curve("M50,-15 Q70,-95 112,-115 Q160,-85 172,-15"))).Shape(Whole("M0,-5 L30,45 L0,45"));
  return pumpkin.Shape(Whole("M0,92 L36,90 L40,120 L84,114 L84,82 Q150,70 200,42 C170,160 80,190 0,190"));
}

Figure Snowman() {
  Figure snowman = Figure().Pair(Plain(Limb("M250,-20 L262,-85", 22, 20)).Shape(Limb("M130,50 L315,-55", 26, 22)));
  snowman.Add(Oval({0, 155}, {200, 190})).Add(Oval({0, -115}, {140, 128}));
  for (const double y : {110, 185, 260}) snowman.Add(Echoed(Circle({{-10, y}, 26})));
  // The scarf's hanging end goes before the wrap, which covers its upper edge.
  snowman.Window(Curve("M55,10 L125,-5 L160,165 L85,180"), Figure().Add(Hoops(36, 0), {.turn = -0.03}));
  snowman.Window(Whole("M0,-5 Q80,-5 122,-42 Q150,-15 135,15 Q80,55 0,55"), Figure().Add(Hoops(44, 0), {.turn = 0.25}));
  snowman.Add(Eyes({52, -135}, 18)).Add(Smile({0, -48}, 44)).Add(Piece("M-6,-116 L96,-92 L-6,-78 Q-26,-97 -6,-116"));
  Figure hat =
      Figure().Window(Whole("M0,-150 L98,-150 L86,0 L0,0"), Figure().Add(StraightBand(kZigzag, {220, 48}), {{0, -12}}));
  return snowman.Add(hat.Shape(Rectangle({{-150, -14}, {150, 18}}, 15)), {{-14, -215}, -0.02});
}

Figure Balloons() {
  const Path skin = Whole("M0,-130 C70,-130 108,-75 108,-20 C108,55 45,118 0,126");
  // The list runs from back to front, so the balloon in the middle overlaps the others.
  const std::vector<std::pair<Point, Figure>> balloons{
      {{-115, -235}, Figure().Window(skin, Hoops(42, 260))},
      {{115, -240}, Plain(skin).Add(Nested(Star(5, 84, 46)), {{0, -10}})},
      {{-228, -30}, Flowered(skin)},
      {{228, -35}, Figure().Window(skin, Plumage(30))},
      {{0, -25}, Plain(skin).Add(Nested(Heart(72)), {{0, -10}})}};
  const Point knot(0, 290);
  Figure strings, bunch;
  for (const auto& [center, balloon] : balloons) {
    // A balloon leans only 0.7 as far as its string: at (-228, -30) the string leans about 35
    // degrees and the balloon 25. The string ends 140 from the centre, inside the neck that spans
    // 112 to 150.
    const double turn = TurnOf(center - knot) * 0.7;
    strings.Line({knot, center - Polar(140, turn)});
    bunch.Add(Plain(Whole("M0,112 L22,150 L0,150")).Add(balloon), {center, turn});
  }
  const Figure bow = Piece("M0,0 L30,85 L62,62").Add(Echoed(Curve("M0,0 C50,-60 110,-55 110,0 C110,50 50,45 0,0")));
  // The knot comes last to hide the point where strings and bows meet.
  return strings.Add(bunch).Pair(bow, {knot}).Shape(Circle({knot, 20}));
}

}  // namespace coloring::art
