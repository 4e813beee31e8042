/*
 * Lays down a framing square, then a window on it that shows the picture.
 */
#include "pages/drawing/panel.h"

#include "pages/geometry/shapes.h"

namespace coloring::art {

Path PanelOpening() { return Square(468, 36); }

Figure Panel(const Figure& picture) { return Figure().Shape(Square(488, 56), 6).Window(PanelOpening(), picture); }

}  // namespace coloring::art
