// The templates of the cards that the page lists are made of.
#pragma once

#include "engine/scene/node.h"

namespace coloring {

class CategoryThumbnail;
class ColoringPageThumbnail;

// Width over height, with the name under the picture.
inline constexpr float kCategoryTileAspect = 0.86f;

CategoryThumbnail& AddCategoryTile(Node& parent);
ColoringPageThumbnail& AddPageTile(Node& parent);

// For drawings that stand beside their page, and should look as large.
ColoringPageThumbnail& AddCroppingPageTile(Node& parent);

}  // namespace coloring
