/*
 * Draws animals that sit facing the viewer, by stacking shared parts from back to front. The tail
 * and SittingBody come first, then a collar or mane, then the head, which hides the top of
 * whatever is below it. The helpers use the same fixed coordinates, so a part fits without being
 * moved, and a change to SittingBody or CatHead shifts what the other parts must line up with.
 * Markings are passed in as figures or placed in the head's Window, which trims them.
 */
#include "pages/geometry/shapes.h"
#include "pages/motifs/motifs.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/parts.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {
namespace {

// `coat` is the markings of the right flank.
Figure SittingBody(const Figure& coat = {}) {
  const Figure leg = Figure().Window(Curve("M0,150 L0,300 L90,300 C104,240 128,150 112,85"), coat);
  const Figure paw = Oval({}, {48, 29}).Pair(Stroke("M16,4 L16,27"));
  return Figure()
      .Pair(Figure().Window(Curve("M70,140 C185,120 225,250 170,305 L70,305"), coat).Add(paw, {{158, 298}}))
      .Shape(Whole("M0,0 L85,10 Q106,45 112,85 L90,296 L0,296"))
      .Pair(leg)
      .Pair(paw, {{50, 304}})
      .Shape(Whole("M0,10 L92,20 C120,70 108,110 92,140 L76,124 C72,155 58,175 42,190 L32,168 C24,195 12,210 0,222"));
}

Figure Collar(const Figure& tag) {
  return Figure().Shape(Whole("M0,0 L98,10 L104,58 Q55,90 0,90")).Add(tag, {{0, 112}});
}

// In each of two rows, one wedge starts at x = 230, outside the haunch, so that the window cuts
// off its blunt end. The other starts at x = 0, where it meets its mirror image in the opposite
// leg.
Figure Stripes() {
  Figure stripes;
  for (const double y : {0, 56}) {
    stripes.Add(Piece("M230,150 Q160,160 128,200 Q170,185 230,190"), {{0, y}})
        .Add(Piece("M0,170 L70,192 L0,206"), {{0, y}});
  }
  return stripes;
}

Figure RingedTail() {
  return Figure().Window(Limb("M150,265 C310,280 230,120 290,45", 56, 62),
                         Figure().Add(Hoops(44, 0), {{250, 160}, 0.03}));
}

Path CatHead() { return Whole("M0,-255 C130,-255 205,-170 205,-85 C205,10 100,52 0,52"); }

// The blunt ends lie at -262 and -270, above the top of CatHead at -255, so the head's window must
// trim them.
Figure Brow() { return Piece("M-24,-270 L0,-170 L24,-270").Pair(Piece("M48,-270 L56,-190 L98,-262")); }

// The inner ear is the same outline shrunk to 0.58 around (135, -235): moved to the origin,
// scaled, and moved back. The cat's control point (185, -345) becomes about (164, -299). An
// outline drawn far from that centre would get an inner ear that is off to one side.
Figure PointedEar(std::string_view outline) {
  return Plain(Curve(outline)).Add(Plain(Posed(Posed(Curve(outline), {{-135, 235}}), {{135, -235}, 0, 0.58})));
}

Figure BigEyes() { return Figure().Pair(Plain(Circle({{86, -100}, 42}))).Add(Eyes({82, -98}, 26)); }

}  // namespace

Figure Cat() {
  Figure cat = RingedTail().Add(SittingBody()).Add(Collar(Plain(Heart(32))));
  cat.Pair(PointedEar("M50,-235 Q110,-320 185,-345 Q220,-250 188,-150"))
      .Window(CatHead(), Brow())
      .Add(BigEyes())
      .Add(Snout(-48));
  return cat.Pair(Stroke("M125,-40 Q195,-58 262,-46").Add(Stroke("M120,-18 Q190,-14 248,18")));
}

Figure Dog() {
  const Figure spots = Oval({178, 200}, {40, 34}).Add(Oval({122, 248}, {17, 15}));
  Figure dog = Piece("M170,260 C270,250 300,160 275,85 C250,150 220,190 160,195")
                   .Add(SittingBody(spots))
                   .Add(Collar(Echoed(Circle(30))));
  // The patch is not paired, so it surrounds just one of the eyes.
  dog.Window(Whole("M0,-265 C115,-265 178,-190 178,-90 C178,10 100,52 0,52"), Oval({80, -128}, {56, 64}, -0.06));
  // Added after the head, so that the ears hang over it. The pointed ears of the cat and the fox
  // go in before the head, which covers their roots.
  dog.Pair(Piece("M95,-250 C180,-280 262,-170 258,-70 C255,0 190,10 170,-50 C150,-110 160,-200 95,-250"));
  dog.Add(Split(Whole("M0,-20 L28,-20 C34,25 22,40 0,40")))
      .Pair(Piece("M0,-80 L0,-28 C10,12 82,8 84,-36 C84,-75 30,-95 0,-80"));
  return dog.Shape(Whole("M0,-96 C56,-96 42,-54 0,-42")).Add(Eyes({76, -128}, 23));
}

Figure Fox() {
  // Only the zigzag edge crosses the tail. The other edges lie beyond it, and the window removes
  // them.
  const Figure tip = Piece("M200,70 L255,120 L275,80 L305,125 L330,85 L385,120 L385,-80 L200,-80");
  Figure fox =
      Figure().Window(Curve("M130,300 C340,340 420,130 300,-40 C290,60 190,90 170,200"), tip).Add(SittingBody());
  const Figure cheek = Piece("M240,-100 C150,-150 60,-100 22,10 L0,70 L240,70");
  fox.Pair(PointedEar("M45,-230 Q100,-340 190,-385 Q225,-260 182,-140"));
  fox.Window(Whole("M0,-250 C120,-250 180,-180 195,-115 Q210,-80 238,-62 C170,10 70,20 30,48 Q16,56 0,56"),
             Figure().Pair(cheek));
  return fox.Add(Eyes({92, -62}, 22))
      .Solid(Ellipse({0, 28}, {27, 20}))
      .Add(Upright({kLeaf, Split}, {50, 96}), {{0, -116}});
}

Figure Tiger() {
  const Figure cheek = Piece("M215,-135 L145,-112 L215,-95").Add(Piece("M215,-66 L132,-46 L205,-24"));
  Figure tiger = RingedTail().Add(SittingBody(Stripes())).Pair(Plain(Circle(60)).Shape(Circle(35)), {{148, -222}});
  tiger.Window(CatHead(), Brow().Pair(cheek)).Add(Oval({0, -20}, {80, 56}));
  return tiger.Add(Snout(-44)).Add(Eyes({84, -112}, 25));
}

Figure Lion() {
  Figure lion = Figure()
                    .Shape(Limb("M160,275 C300,280 270,190 290,150", 26, 22))
                    .Add(Upright({kLeaf, Split}, {72, 110}), {{286, 165}, 0.04});
  // The inner ring is offset by half a petal, so that its petals fall between those of the outer
  // ring. Both have 14, and a different count in one would break that.
  const Figure mane = Corolla({kLotus, Echoed}, {170, 292, 14}).Add(Corolla({kLotus}, {140, 232, 14}, 0.5));
  lion.Add(SittingBody()).Add(mane, {{0, -140}}).Pair(Plain(Circle(48)).Shape(Circle(27)), {{116, -252}});
  lion.Shape(Whole("M0,-282 C100,-282 160,-210 160,-130 C160,-40 90,10 0,10")).Add(Oval({0, -62}, {76, 54}));
  return lion.Add(Snout(-88)).Add(Eyes({68, -156}, 22));
}

}  // namespace coloring::art
