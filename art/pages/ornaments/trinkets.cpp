/*
 * Draws small echoed shapes and a leaf, with a random turn from the dice for all but the bubble.
 */
#include "pages/ornaments/trinkets.h"

#include "pages/geometry/shapes.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"

namespace coloring::art {

Figure AnyStar(double radius, Dice& dice) {
  return Echoed(Posed(Star(5, radius + 3, radius * 0.56), {.turn = dice.Between(0, 1)}));
}

Figure Bubble(double radius, Dice&) { return Echoed(Circle(radius)); }

Figure LooseHeart(double radius, Dice& dice) { return Echoed(Posed(Heart(radius), {.turn = dice.Between(-0.1, 0.1)})); }

Figure LooseLeaf(double radius, Dice& dice) {
  // The leaf is 2.2 radii long and grows from the origin, so it moves down by half its length
  // before it turns.
  return Figure().Add(Figure().Add(Leaf(2.2 * radius), {{0, 1.1 * radius}}), {.turn = dice.Between(0, 1)});
}

}  // namespace coloring::art
