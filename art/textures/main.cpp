/*
 * Hands RunGenerator the drawing of the line styles, then the gradient masks.
 */
#include "textures/textures.h"

int main(int argc, char** argv) {
  using namespace coloring::art;
  return RunGenerator(argc, argv, [](const Order& order) {
    DrawLineStyles(order);
    DrawGradientMasks(order);
  });
}
