/*
 * Draws craft for air, space and water, each built from back to front in one Figure. Ropes, legs,
 * masts and propellers go in before the hull or basket that hides their ends. Bands of ornament
 * are made wider than the hull they cross, and its Window trims them to the curve.
 */
#include "pages/geometry/shapes.h"
#include "pages/motifs/motifs.h"
#include "pages/ornaments/bands.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/parts.h"

namespace coloring::art {

Figure HotAirBalloon() {
  const Path envelope = Whole("M0,-340 C160,-340 255,-230 255,-110 C255,20 120,100 75,180 L0,180");
  // Stretching only x keeps the top and foot of each seam level with the envelope's. At the widest
  // point, 255, the seams run at about 173 and 66.
  Figure gores = Plain(Stretched(envelope, {0.68, 1})).Shape(Stretched(envelope, {0.26, 1}));
  // A band stands on its foot, so the first fills -158 to -70 and the second carries on from -70
  // to -30. Their width of 540 exceeds the envelope's 510.
  gores.Add(StraightBand(kBlossoms, {540, 88}), {{0, -70}}).Add(StraightBand(kZigzag, {540, 40}), {{0, -30}});
  Figure balloon = Figure().Pair(Stroke("M68,190 L56,270").Add(Stroke("M22,190 L20,270"))).Window(envelope, gores);
  balloon.Shape(Rectangle({{-84, 172}, {84, 202}}, 12)).Window(Whole("M0,270 L68,270 L56,360 L0,360"), Plumage(22));
  return balloon.Shape(Rectangle({{-80, 256}, {80, 284}}, 12));
}

Figure FlyingSaucer() {
  Figure saucer = Figure().Pair(Plain(Limb("M130,110 L190,235", 30, 22)).Add(Oval({196, 245}, {48, 22})));
  saucer.Window(Ellipse({0, 110}, {165, 75}), Figure().Add(Hoops(55, 0), {.turn = 0.25}))
      .Add(Echoed(Ellipse({0, 35}, {340, 112})));
  saucer.Shape(Circle({{0, 88}, 28})).Pair(Plain(Circle({{115, 78}, 26})).Shape(Circle({{215, 54}, 24})));
  Figure pilot =
      Figure().Pair(Stroke("M30,-170 L52,-212").Shape(Circle({{56, -220}, 15}))).Add(Oval({0, 10}, {62, 60}));
  pilot.Add(Oval({}, {105, 82}).Add(HappyFace(100)), {{0, -100}});
  // The pilot's body reaches down to 70 but the dome ends at 25, so the window seats the pilot
  // behind the rim.
  const Path dome = Whole("M0,-275 C125,-275 180,-160 178,-25 Q110,25 0,25");
  return saucer.Window(dome, pilot);
}

Figure Submarine() {
  Figure submarine =
      Plain(Limb("M-20,-180 L-20,-255 Q-20,-290 -60,-290 L-85,-290", 34, 34)).Add(Oval({-100, -290}, {17, 30}));
  submarine.Add(Oval({335, -48}, {24, 52}))
      .Add(Oval({335, 48}, {24, 52}))
      .Shape(Rectangle({{260, -18}, {362, 18}}, 16));
  submarine.Add(Echoed(Curve("M170,-80 L235,-160 L285,-160 L265,0 L285,160 L235,160 L170,80")));
  submarine.Add(Echoed(Rectangle({{-110, -205}, {70, -80}}, 30))).Shape(Circle({{-20, -164}, 14}));
  // The circle is centred beyond the nose at x = -325, so only its right part shows, as a cap.
  const Figure plates =
      Figure().Add(StraightBand(kBeads, {660, 36}), {{0, 112}}).Add(Echoed(Circle({{-350, -10}, 110})));
  submarine.Window(Curve("M-325,0 C-325,-190 200,-190 290,0 C200,190 -325,190 -325,0"), plates);
  for (const double x : {-150, -15, 120}) submarine.Add(Echoed(Circle({{x, -12}, 52})));
  return submarine;
}

Figure Sailboat() {
  Figure boat = Piece("M0,-345 L105,-315 L0,-282").Shape(Rectangle({{-11, -355}, {11, 200}}, 10));
  boat.Window(Curve("M28,-265 C170,-170 255,0 272,135 L28,135"), Hoops(62, 120)).Add(Zinnia(62), {{125, 20}});
  boat.Add(Nested(Curve("M-28,-235 C-150,-130 -230,10 -262,135 Q-140,100 -28,135")));
  // The rope's foot is at 197 and its depth is 32, which puts its top exactly on the hull's rim at
  // 165. The hull also covers the foot of the mast.
  boat.Window(Curve("M-315,165 L315,165 C290,270 230,335 170,345 L-170,345 C-230,335 -290,270 -315,165"),
              Figure().Add(StraightBand(kRope, {660, 32}), {{0, 197}}));
  for (const double x : {-140, 0, 140}) boat.Add(Echoed(Circle({{x, 238}, 27})));
  return boat;
}

}  // namespace coloring::art
