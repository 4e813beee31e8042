// The ground and what stands on it. Things stand on the origin, and ground reaches down to the foot of the page.
#pragma once

#include "pages/drawing/figure.h"
#include "pages/geometry/dice.h"

namespace coloring::art {

// Ground whose top rolls around the height `y`.
Path Hill(double y, double swell, Dice& dice);

Figure Mountains(double y, Dice& dice);
Figure Fence(double y);
Figure Road(double y);
Figure Rails(double y);

Figure Fir(double height);
Figure FruitTree(double height);
Figure Cactus(double height);
Figure Toadstool(double height);
Figure Grass(double height);
Figure House(Point size, Dice& dice);

}  // namespace coloring::art
