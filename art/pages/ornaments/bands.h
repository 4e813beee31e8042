// Narrow repeating borders, round or straight.
#pragma once

#include <array>

#include "pages/drawing/figure.h"
#include "pages/ornaments/cell.h"

namespace coloring::art {

struct Band {
  Figure (*repeat)(const Cell&);
  double aspect;  // The width of a repeat for a depth of 1.
};

extern const Band kBeads, kLadder, kRope, kZigzag, kScallops, kDiamonds, kLaurel, kHearts, kBreakers, kBlossoms;

// The ones that work from a depth of 30 pixels, and those that need 50.
inline constexpr std::array kNarrowBands{&kBeads, &kLadder, &kRope, &kZigzag, &kScallops, &kBeads};
inline constexpr std::array kWideBands{&kDiamonds, &kLaurel, &kHearts, &kBreakers, &kBlossoms, &kScallops, &kZigzag};

// Blank inside. The number of repeats is a multiple of the ring's count.
Figure RoundBand(const Band& band, const Ring& ring);

// Centred on the origin and standing on the x axis.
Figure StraightBand(const Band& band, Point size);

}  // namespace coloring::art
