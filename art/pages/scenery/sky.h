// Things overhead. Each fits a disc of the given radius around the origin.
#pragma once

#include "pages/drawing/figure.h"
#include "pages/geometry/dice.h"

namespace coloring::art {

Figure Sun(double radius);
Figure Cloud(double radius);

// These can be strewn.
Figure AnyCloud(double radius, Dice& dice);

Figure AnyPlanet(double radius, Dice& dice);
Figure Snowflake(double radius, Dice& dice);

}  // namespace coloring::art
