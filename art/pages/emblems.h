// The coloured mandalas that stand for the app itself.
#pragma once

#include "common/image.h"

namespace coloring::art {

// Nearly finished, as an invitation.
Image DrawIndexMandala();

Image DrawAppIcon();

}  // namespace coloring::art
