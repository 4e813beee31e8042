// How large a drawing is for its line art, and which of its pixels are lines.
#pragma once

#include "canvas/pixels/pixel_mask.h"

namespace coloring {

// The art with 5 % on each side.
glm::ivec2 WithMargins(glm::ivec2 art);

// Widened or heightened to the viewport's shape, by the same on both sides.
glm::ivec2 WithAspectOf(glm::ivec2 page, glm::vec2 viewport);

// Early versions saved the paint at the size of the screen, with no regard for the line art's own.
bool IsNewFormat(glm::ivec2 saved, glm::ivec2 art);

// The size at which such an image fits the line art again; its own, if that is as good.
glm::ivec2 OldFormatSize(glm::ivec2 saved, glm::ivec2 art);

// The drawing pixel of the art's bottom left corner.
inline glm::ivec2 LineArtOffset(glm::ivec2 drawing, glm::ivec2 art) { return (drawing - art) / 2; }

// Set where the centred art is opaque enough to hold a fill. What sticks out of the drawing is left out.
PixelMask LineMask(const Bitmap& art, glm::ivec2 drawing);

// Set where the centred art is fully opaque.
PixelMask OpaqueLineMask(const Bitmap& art, glm::ivec2 drawing);

}  // namespace coloring
