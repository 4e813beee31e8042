/*
 * Draws hoofed animals on a shared toy body. SideEar and PigSnout supply parts that several of
 * them reuse. Horns and ears are added before the head to hide their roots, markings are clipped
 * to the head or neck, and the features of the face follow.
 */
#include "pages/geometry/shapes.h"
#include "pages/motifs/motifs.h"
#include "pages/motifs/toy.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/parts.h"

namespace coloring::art {
namespace {

// Gives the right ear only, so callers must use Pair to get both.
Figure SideEar() { return Echoed(Curve("M160,-195 C210,-245 275,-225 298,-195 C270,-140 210,-125 175,-145")); }

// Centred on the origin for the caller to place. The nostrils' distance follows the width, about
// 25 for 66 and 46 for 122, but their size is fixed.
Figure PigSnout(Point radii) { return Oval({}, radii).Pair(Oval({radii.x * 0.38, -4}, {12, 17})); }

}  // namespace

Figure Pig() {
  const Figure ear = Echoed(Curve("M70,-250 C110,-310 180,-320 215,-305 C228,-260 212,-200 170,-175"));
  Figure pig = ToyBody(Daisy(66), Hoof()).Pair(ear).Shape(ToyHead()).Add(BowTie()).Add(PigSnout({66, 48}), {{0, -62}});
  return pig.Add(Smile({0, 10}, 36)).Add(Eyes({94, -128}, 22)).Add(Cheeks());
}

Figure Cow() {
  Figure cow = ToyBody(Blossom(60), Hoof())
                   .Pair(SideEar())
                   .Pair(Piece("M85,-245 C120,-270 122,-300 125,-335 C175,-305 175,-245 140,-210"));
  // The patch runs past the head, out to x -220 and y -290, and the window cuts it to the head's
  // outline. It is not paired, so the markings differ from side to side.
  cow.Window(ToyHead(), Piece("M-30,-290 C-10,-200 -30,-90 -110,-78 C-160,-72 -190,-100 -220,-90 L-220,-290")
                            .Add(Oval({140, -215}, {60, 46}, 0.1)));
  return cow.Add(PigSnout({122, 66}), {{0, -4}}).Add(Smile({0, 32}, 30)).Add(Eyes({80, -125}, 22));
}

Figure Deer() {
  const Figure antler = Plain(Limb("M100,-330 Q150,-330 185,-375", 28, 26))
                            .Shape(Limb("M98,-335 Q70,-365 62,-400", 28, 26))
                            .Shape(Limb("M70,-240 Q110,-320 128,-430", 34, 26));
  // Half a mask, from the middle line to x 220. Pair completes it and the window trims its outer
  // edge.
  const Figure face = Piece("M0,-60 C20,-120 40,-190 110,-190 C170,-190 200,-120 220,-60 L220,70 L0,70")
                          .Add(Oval({46, -218}, {15, 13}));
  Figure deer = ToyBody(Primrose(62), Hoof())
                    .Pair(antler)
                    .Pair(SideEar(), {.turn = -0.02})
                    .Window(ToyHead(), Figure().Pair(face));
  return deer.Add(Snout(-52)).Add(Eyes({96, -112}, 25)).Add(Cheeks());
}

Figure Giraffe() {
  Figure patches;
  for (const Point at : {Point(-52, -95), {42, -62}, {-38, -22}, {58, 18}, {36, -148}})
    patches.Add(Oval(at, {32, 26}, at.x));
  Figure head = Figure()
                    .Pair(Plain(Limb("M60,-240 L76,-325", 36, 30)).Shape(Circle({{78, -335}, 32})))
                    .Pair(SideEar(), {{-20, -10}});
  // The side ovals are centred on the ellipse's edge at x 168, so the window leaves just their
  // inner halves.
  head.Window(Ellipse({0, -120}, {168, 150}), Oval({0, -262}, {52, 56}).Pair(Oval({168, -120}, {34, 42})));
  head.Add(PigSnout({128, 72}), {{0, -6}}).Add(Smile({0, 38}, 36)).Add(Eyes({74, -138}, 26));
  // The neck overlaps the body, and the head is built around its own origin and then placed at 0.9
  // of its size: the snout's -6 becomes about -180.
  return ToyBody(Zinnia(66), Hoof())
      .Window(Whole("M0,-200 L56,-200 Q60,-40 95,10 Q60,62 0,62"), patches)
      .Add(head, {{0, -175}, 0, 0.9});
}

}  // namespace coloring::art
