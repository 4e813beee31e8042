// Things overhead. Each fits a disc of the given radius around the origin.
#pragma once

#include "pages/drawing/figure.h"
#include "pages/geometry/dice.h"

namespace coloring::art {

Figure Sun(double radius);
Figure Cloud(double radius);
Figure Crescent(double radius);

// These can be strewn.
Figure AnyCloud(double radius, Dice& dice);
Figure AnyStar(double radius, Dice& dice);
Figure AnyPlanet(double radius, Dice& dice);
Figure Snowflake(double radius, Dice& dice);
Figure Bubble(double radius, Dice& dice);
Figure LooseHeart(double radius, Dice& dice);
Figure LooseLeaf(double radius, Dice& dice);

}  // namespace coloring::art
