// The square mount around a picture that fills the page.
#pragma once

#include "pages/drawing/figure.h"

namespace coloring::art {

Path PanelOpening();
Figure Panel(const Figure& picture);

}  // namespace coloring::art
