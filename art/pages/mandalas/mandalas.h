// The families of mandalas. The symmetry and the dice make each one of a family different.
#pragma once

#include "pages/drawing/figure.h"
#include "pages/geometry/dice.h"

namespace coloring::art {

using MandalaFamily = Figure (*)(int symmetry, Dice&);

Figure LotusMandala(int symmetry, Dice& dice);
Figure DahliaMandala(int symmetry, Dice& dice);
Figure LaceMandala(int symmetry, Dice& dice);
Figure PaisleyMandala(int symmetry, Dice& dice);
Figure WhirlMandala(int symmetry, Dice& dice);
Figure GarlandMandala(int symmetry, Dice& dice);

Figure StarMandala(int symmetry, Dice& dice);
Figure WovenStarMandala(int symmetry, Dice& dice);
Figure KnotMandala(int symmetry, Dice& dice);
Figure RoseWindow(int symmetry, Dice& dice);
Figure WheelWindow(int symmetry, Dice& dice);
Figure TileMandala(int symmetry, Dice& dice);

}  // namespace coloring::art
