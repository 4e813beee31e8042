/*
 * Builds six birds as layers, back to front: a later part covers the seams of the earlier ones, so
 * reordering calls changes what is hidden. Owl and Peacock are symmetrical about x = 0 and rely on
 * half outlines and mirrored pairs. Duck, Swan and Flamingo are side views that pose a Wing over
 * the body as their last step, while Birdhouse starts its bird with one so that it lies behind.
 * Here y grows downwards and turns are fractions of a full circle.
 */
#include <cmath>

#include "pages/geometry/shapes.h"
#include "pages/motifs/motifs.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/parts.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {
namespace {

// Feathers that fan out from the origin, from `fromTurn` to `toTurn`.
Figure Wing(int feathers, double length, double fromTurn, double toTurn) {
  Figure wing;
  // Long feathers go first and the short tier lies over them. The exact comparison with 1 below
  // works because the value comes straight from this list.
  for (const double tier : {1.0, 0.64}) {
    for (int i = 0; i < feathers; ++i) {
      // Needs at least two feathers, since one would divide 0 by 0.0 and give NaN. The last
      // feather is a fifth shorter than the first: a length of 290 with three feathers gives 290,
      // 261 and 232 in the long tier.
      const double t = i / (feathers - 1.0), size = length * tier * (1 - 0.2 * t);
      // The short tier skips odd positions, so of five feathers it keeps 0, 2 and 4.
      if (tier == 1 || i % 2 == 0)
        wing.Add(Upright({kLeaf, tier == 1 ? Split : Echoed}, {length * 0.27, size}),
                 {.turn = std::lerp(fromTurn, toTurn, t)});
    }
  }
  return wing;
}

}  // namespace

Figure Owl() {
  const Figure wing = Figure().Window(Curve("M185,-60 C285,10 275,170 185,255 C130,170 120,30 185,-60"),
                                      Figure().Add(Hoops(56, 900), {{205, 20}}));
  const Figure eye = Corolla({kRound}, {60, 104, 14}).Shape(Circle(68));
  Figure owl = Plain(Whole("M0,-100 L195,-100 C240,100 190,280 0,280"))
                   .Window(Ellipse({0, 120}, {128, 138}), Plumage(32))
                   .Pair(wing);
  owl.Shape(Whole("M0,-255 C60,-255 110,-250 140,-240 Q185,-250 215,-295 Q236,-240 212,-190 C262,-70 190,22 0,22"));
  owl.Add(Split(Whole("M0,-255 Q60,-255 105,-247 Q25,-225 0,-150")))
      .Pair(eye, {{106, -108}})
      .Add(Eyes({102, -106}, 40));
  owl.Shape(Whole("M0,-78 C22,-78 32,-60 32,-48 Q24,-10 0,12"));
  // The middle toe comes last because it overlaps both neighbours: it spans 55 to 89, they end at
  // 59 and start at 85.
  for (const double x : {42, 102, 72}) owl.Pair(Oval({x, 278}, {17, 29}));
  return owl;
}

Figure Peacock() {
  const auto plume = [](double length, double width) {
    // The vane is one unit high and wide, so Stretched can be given the plume's size directly.
    const Path vane = Whole("M0,-1 C.2,-.96 .5,-.9 .5,-.78 L0,0");
    return Plain(Stretched(vane, {width, length})).Add(Echoed(Circle({{0, -0.79 * length}, width * 0.28})));
  };
  // The plumes of a tier lie edge to edge.
  constexpr double kStep = 0.06;
  Figure peacock;
  for (const auto& [length, first] : {std::pair{430.0, 0.0}, {305.0, 0.5}}) {
    // Width of one step measured where the vane is widest, at 0.78 of its height: about 128 for
    // length 430 and 91 for 305. Change 0.78 here together with the vane.
    const Figure one = plume(length, 2 * 0.78 * length * std::tan(kStep * kTau / 2));
    // Whole places run from 0 to 6 and half places from 0.5 to 5.5, so the short plumes stand in
    // front of the gaps between the long ones.
    for (double place = first; place <= 6; ++place) peacock.Pair(one, {.turn = place * kStep});
  }
  peacock.Shape(Scalloped(Closed(Circle(160)), 62));
  peacock.Pair(Stroke("M28,190 L32,300 L66,322").Add(Stroke("M32,300 L16,328")));
  peacock.Pair(Veined(Posed(Whole("M0,-100 C60,-60 50,40 0,100"), {{72, 110}, -0.05})));
  peacock.Window(Whole("M0,-100 L36,-90 C24,0 88,50 84,125 C80,190 40,210 0,210"), Figure().Add(Plumage(26)));
  for (const double turn : {-0.08, 0.08, 0.0}) peacock.Add(Upright({kDrop}, {32, 66}), {{0, -140}, turn});
  return peacock.Add(Oval({0, -100}, {56, 54})).Add(Eyes({25, -108}, 12)).Shape(Whole("M0,-94 L16,-86 L0,-58"));
}

Figure Duck() {
  Figure duck = Piece("M-150,-30 C-40,-50 170,40 300,-70 C340,130 200,240 0,240 C-230,240 -270,60 -150,-30");
  // The crest's root lies inside the head oval, which is added next and hides it.
  duck.Add(Piece("M-130,-255 Q-135,-300 -105,-318 Q-105,-290 -92,-280 Q-75,-305 -45,-300 Q-70,-280 -75,-250"))
      .Add(Oval({-110, -135}, {135, 130}));
  duck.Add(Piece("M-215,-105 Q-265,-80 -305,-85 Q-270,-35 -195,-75"))
      .Add(Piece("M-222,-150 Q-265,-125 -328,-132 C-315,-80 -230,-85 -190,-95 Q-195,-135 -222,-150"));
  return duck.Add(Eye({-150, -168}, 22)).Add(Oval({-105, -95}, {30, 22})).Add(Wing(3, 290, 0.2, 0.29), {{-75, 90}});
}

Figure Swan() {
  Figure swan = Piece("M-252,-215 L-325,-160 Q-270,-158 -225,-175");
  swan.Add(Piece(
      "M-255,-205 C-260,-310 -90,-325 -75,-195 C-68,-110 -165,-30 -140,30 C-60,0 200,60 320,-20 C320,150 200,230 0,230 "
      "C-170,230 -255,160 -245,50 C-238,-50 -140,-120 -145,-185 C-150,-215 -190,-200 -222,-172 Q-248,-180 -255,-205"));
  return swan.Add(Eye({-196, -232}, 14)).Add(Wing(5, 400, 0.1, 0.25), {{-95, 125}});
}

Figure Flamingo() {
  Figure flamingo = Plain(Limb("M70,60 L175,190 L10,215", 22, 20))
                        .Shape(Limb("M30,60 L38,345", 22, 20))
                        .Add(Piece("M38,330 L-30,362 L60,362"));
  flamingo.Window(Curve("M-195,-320 C-250,-300 -258,-250 -240,-205 C-225,-245 -200,-262 -165,-268"),
                  Stroke("M-260,-275 L-205,-245"));
  flamingo.Add(Piece(
      "M-200,-315 C-185,-395 -45,-385 -45,-275 C-45,-200 -130,-130 -105,-75 C-20,-150 170,-120 250,40 C150,100 40,105 "
      "-50,85 "
      "C-150,60 -185,-30 -165,-100 C-150,-165 -90,-225 -98,-275 C-105,-295 -135,-270 -168,-265 Q-198,-280 -200,-315"));
  return flamingo.Add(Eye({-148, -322}, 13)).Add(Wing(3, 310, 0.25, 0.32), {{-60, -35}});
}

Figure Birdhouse() {
  Figure bird = Wing(3, 110, 0.17, 0.27).Add(Piece("M-128,-62 L-162,-46 L-128,-32"));
  bird.Add(Piece("M-132,-50 C-130,-115 -45,-115 -35,-50 Q-10,-20 25,-14 C5,60 -135,65 -132,-50"))
      .Add(Eye({-96, -58}, 12));
  bird.Add(Upright({kLeaf}, {44, 80}), {{-78, -8}, 0.27});
  // The post starts at y 150, 20 above the bottom of the wall, so the wall covers its top end.
  Figure house =
      Plain(Rectangle({{-26, 150}, {26, 340}})).Window(Whole("M0,-250 L185,-70 L150,170 L0,170"), Hoops(52, 0));
  house.Pair(Plain(Scalloped(Curve("M232,-30 L-10,-268"), 48))).Shape(Whole("M0,-320 L250,-76 L218,-42 L0,-256"));
  house.Add(Daisy(96), {{0, -25}}).Add(Echoed(Circle({{0, -25}, 58}))).Shape(Circle({{0, 112}, 17}));
  // Moved by 275, the bird's rearmost body point at x 25 lands on 300, the right end of the ledge.
  return house.Shape(Rectangle({{-230, 165}, {300, 200}}, 16)).Add(bird, {{275, 128}});
}

}  // namespace coloring::art
