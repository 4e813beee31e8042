/*
 * Draws sea creatures from curves in fixed coordinates around the origin, with y growing downwards
 * and turns given as shares of a full circle. Each function builds one Figure and returns it, and
 * they share no state. Parts added later lie over earlier ones, so a part whose root the body
 * hides goes in before the body, and eyes and mouths follow it. Markings go into a Window, which
 * cuts them to an outline, so they may reach past it.
 */
#include "pages/geometry/shapes.h"
#include "pages/motifs/motifs.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/parts.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {

Figure Clownfish() {
  const auto fin = [](Point size) { return Upright({kDrop, Fanned}, size); };
  Figure fish = Figure()
                    .Add(fin({270, 220}), {{130, 0}, 0.25})
                    .Add(Echoed(Curve("M-150,-130 C-110,-290 60,-260 60,-170 C130,-220 200,-130 160,-50")));
  fish.Add(Echoed(Curve("M-80,140 C-50,260 70,250 60,150 C130,200 190,130 150,50")));
  Figure stripes;
  // The stripes run from -220 to 220, while the body reaches only about 176 from its axis, so the
  // window below cuts off both ends.
  for (const double x : {-150, 20, 175})
    stripes.Add(Echoed(Curve("M-40,-220 C30,-80 30,80 -40,220 L40,220 C105,80 105,-80 40,-220")), {{x - 20, 0}});
  fish.Window(Curve("M-325,15 C-290,-230 90,-230 215,-40 L215,40 C90,220 -280,225 -325,15"), stripes);
  fish.Add(fin({100, 135}), {{-85, 45}, 0.31}).Shape(Circle({{-218, -32}, 42})).Add(Eye({-222, -30}, 26));
  return fish.Add(Stroke("M-312,55 Q-260,88 -228,48"));
}

Figure Pufferfish() {
  // The spikes start at radius 215 and the body's circle has radius 228, so the body must come
  // later to hide their feet.
  Figure fish =
      Figure().Pair(Upright({kDrop, Fanned}, {140, 170}), {{185, 30}, 0.27}).Add(Corolla({kSpike}, {215, 285, 18}));
  const Figure belly = Figure().Window(Ellipse({0, 240}, {280, 140}), Plumage(34));
  fish.Window(Circle(228), Figure(belly).Add(Oval({0, -175}, {24, 20})).Pair(Oval({75, -160}, {18, 15})));
  return fish.Pair(Plain(Circle({{88, -58}, 56})))
      .Add(Eyes({82, -54}, 32))
      .Add(Smile({0, 52}, 42))
      .Pair(Oval({150, 32}, {30, 21}));
}

Figure Whale() {
  Figure spout = Figure().Pair(
      Plain(Limb("M6,10 C20,-70 80,-100 125,-50", 16, 44)).Shape(Limb("M0,10 C0,-130 30,-185 95,-160", 18, 50)));
  const Figure belly = Figure().Window(Curve("M-340,70 Q-150,150 0,130 Q130,120 230,190 L200,260 L-340,260"),
                                       Figure().Add(Hoops(48, 0), {.turn = 0.27}));
  // The spout goes in first so that the body covers its foot.
  Figure whale = Figure().Add(spout, {{-110, -160}});
  whale.Window(Curve("M-325,40 C-325,-230 70,-230 130,-20 C160,60 245,30 245,-85 L295,-80 C320,120 190,235 -40,235 "
                     "C-220,235 -325,170 -325,40"),
               belly);
  whale.Add(Echoed(Whole("M0,-62 C30,-135 95,-110 135,-140 C135,-40 75,8 0,8")), {{270, -72}, 0.02})
      .Add(Smile({-255, 52}, 34));
  whale.Add(Eye({-175, 5}, 23)).Add(Oval({-120, 62}, {30, 21})).Add(Upright({kDrop}, {78, 130}), {{-30, 85}, 0.35});
  return whale.Add(Daisy(52), {{-30, -60}}).Add(Blossom(36), {{-135, -95}});
}

Figure Dolphin() {
  Figure dolphin = Piece("M-10,-190 Q50,-285 135,-275 Q95,-220 115,-150");
  dolphin.Add(Piece("M250,150 Q180,180 165,270 Q235,262 258,222 Q295,255 355,240 Q325,165 250,150"));
  // Only the upper edge shows as a line across the body. The other sides lie outside the body's
  // outline and must stay there.
  const Figure belly = Piece("M-350,-5 Q-280,-5 -225,-32 C-80,-70 150,-80 258,190 L0,200 L-350,100");
  dolphin.Window(
      Curve("M-272,-62 C-270,-170 -150,-215 -30,-208 C180,-195 300,-20 276,175 L238,180 C170,30 20,20 -90,30 "
            "C-170,38 -260,36 -325,16 C-355,0 -335,-35 -272,-62"),
      belly);
  dolphin.Add(Piece("M-110,-15 Q-95,85 5,112 Q-20,50 -22,-18 Q-70,-45 -110,-15")).Add(Eye({-192, -85}, 19));
  return dolphin.Add(Blossom(44), {{-50, -130}}).Add(Blossom(36), {{50, -118}}).Add(Blossom(30), {{132, -76}});
}

Figure Octopus() {
  Figure octopus;
  for (const auto spine : {"M110,0 C230,60 320,10 300,-70 C290,-105 250,-100 250,-70",
                           "M90,30 C170,150 270,190 320,130 C338,100 310,78 290,95",
                           "M60,40 C90,170 140,280 220,275 C262,268 258,222 228,222",
                           "M25,40 C50,150 20,230 60,300 C80,330 118,322 118,296"}) {
    Figure arm = Plain(Limb(spine, 84, 24));
    // Suckers sit 46 apart along the spine. The first place, under the head, and the last three,
    // where the arm gets thin, stay empty. With 10 places, i runs from 1 to 6 and the radii shrink
    // from 14 to 9. Writing i + 3 on the left keeps the unsigned size from wrapping round on a
    // short spine.
    const std::vector<Pose> suckers = PosesAlong(Curve(spine), 46);
    for (std::size_t i = 1; i + 3 < suckers.size(); ++i) arm.Detail(Circle({suckers[i].at, 15.0 - i}));
    octopus.Pair(arm);
  }
  const Figure spots = Figure().Add(Daisy(105), {{0, -290}});
  return octopus.Window(Whole("M0,-310 C130,-310 195,-210 190,-110 C185,0 110,62 0,62"), spots)
      .Add(HappyFace(175), {{0, -82}});
}

Figure Jellyfish() {
  Figure jellyfish;
  // From the outside in, so that inner tentacles lie over outer ones. At x = 165 the turn is
  // -0.033 and the scale about 0.91, and at x = 35 they are -0.007 and about 1.08, so the middle
  // ones hang straighter and longer.
  for (const double x : {165, 100, 35}) {
    jellyfish.Pair(Plain(Limb("M0,0 C50,70 -40,110 0,180 C30,230 -15,260 5,310", 46, 20)),
                   {{x, -20}, -x / 5000, 1.12 - x / 800});
  }
  jellyfish.Shape(Scalloped(Curve("M262,-40 Q0,30 -262,-40"), 58));
  // Centred 10 above the top of the bell, so the window keeps only the lower part of the flower.
  const Figure crown = Figure().Add(DoubleCorolla({kLotus, Seeded}, kRound, {40, 170, 8}), {{0, -330}});
  return jellyfish.Window(Whole("M0,-320 C160,-320 255,-190 245,-50 Q120,-16 0,-16"), crown)
      .Add(HappyFace(150), {{0, -106}});
}

Figure Crab() {
  // Holds the right half only, and Pair adds its mirror image. The legs turn around (0, 60), which
  // is also the centre of the body's ellipse, so their inner ends stay hidden beneath it at each
  // of the three turns.
  Figure side;
  for (const double turn : {0.1, 0.045, -0.01})
    side.Add(Plain(Limb("M140,0 Q270,-20 295,70", 44, 20)), {{0, 60}, turn});
  side.Shape(Limb("M150,20 Q255,-10 250,-110", 46, 42))
      .Shape(Limb("M62,-40 L72,-130", 30, 30))
      .Shape(Circle({{74, -150}, 46}));
  side.Add(Echoed(Curve("M250,-80 C150,-100 150,-240 215,-285 L245,-185 L300,-275 C360,-210 340,-90 250,-80")));
  Figure crab = Figure().Pair(side).Window(Ellipse({0, 60}, {205, 135}), Figure().Add(Daisy(105), {{0, 205}}));
  return crab.Add(Eyes({70, -148}, 24)).Add(Smile({0, 30}, 58)).Pair(Oval({118, 14}, {27, 20}));
}

Figure Starfish() {
  Path outline;
  Figure knobs;
  for (int arm = 0; arm < 5; ++arm) {
    // The ends of an arm, (-106, -146) and (106, -146), lie about 36 degrees either side of its
    // axis. That is half of a fifth of a circle, so each arm starts where the last one ended and
    // the five join into one outline. Moving the ends would open steps between the arms.
    outline = Joined(
        outline, Posed(Curve("M-106,-146 C-70,-180 -55,-340 0,-340 C55,-340 70,-180 106,-146"), {.turn = arm / 5.0}));
  }
  for (const Disc knob : {Disc{{0, -172}, 27}, {{0, -232}, 20}, {{0, -280}, 13}}) knobs.Shape(Circle(knob));
  return Echoed(outline).Around(5, knobs).Add(HappyFace(140));
}

Figure Seashell() {
  Figure shell = Figure().Pair(Echoed(Curve("M0,-60 L135,-50 Q140,20 105,50 L0,50")));
  // From the outermost rib to the middle one, so that the middle lies on top. The length falls
  // from 520 at i = 0 to 392 at i = 4, which rounds the edge of the shell. The knobs shrink
  // towards the foot: on the longest rib their radii are about 26.5, 19.8 and 14.
  for (int i = 4; i >= 0; --i) {
    const double length = 520 - 8.0 * i * i;
    Figure rib = Upright({"M0,0 L.47,.84 C.52,.95 .25,1 0,1", Echoed}, {length * 0.27, length});
    for (const double place : {0.86, 0.73, 0.62})
      rib.Detail(Circle({{0, -length * place}, length * (place - 0.35) * 0.1}));
    shell.Pair(rib, {{0, 30}, 0.041 * i});
  }
  // Covers the feet of the ribs, which meet at (0, 30).
  return shell.Add(Echoed(Circle({{0, -20}, 62})));
}

}  // namespace coloring::art
