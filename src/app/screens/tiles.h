// The templates of the cards that the page lists are made of.
#pragma once

#include "engine/scene/node.h"

namespace coloring {

class CategoryThumbnail;
class ColoringPageThumbnail;

// Width over height of a card that has a line of text or buttons under its picture.
inline constexpr float kCaptionedTileAspect = 0.86f;

CategoryThumbnail& AddCategoryTile(Node& parent);
ColoringPageThumbnail& AddPageTile(Node& parent);

}  // namespace coloring
