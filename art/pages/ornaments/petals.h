// The outlines of petals, and rings of them.
#pragma once

#include <string_view>

#include "pages/ornaments/cell.h"
#include "pages/ornaments/fillings.h"

namespace coloring::art {

// The right half of an outline in a cell's unit square, from the foot to the tip.
using Profile = std::string_view;

// These fill the width of their cell at the foot.
inline constexpr Profile kLotus = "M.5,0 C.52,.66 .14,.7 0,1";
inline constexpr Profile kGothic = "M.5,0 C.5,.5 .32,.8 0,1";
inline constexpr Profile kRound = "M.5,0 L.5,.35 C.5,.8 .24,1 0,1";
inline constexpr Profile kSpike = "M.5,0 L0,1";

// These grow from a point.
inline constexpr Profile kLeaf = "M0,0 C.68,.25 .55,.68 0,1";
inline constexpr Profile kDrop = "M0,0 C.4,.15 .5,.45 .46,.65 C.42,.88 .2,1 0,1";
inline constexpr Profile kKite = "M0,0 L.5,.5 L0,1";

struct Petal {
  Profile profile;
  Filling filling = Plain;
};

// One petal standing on the origin.
Figure Upright(const Petal& petal, Point size);

// A ring of petals that leaves no gap down to the centre, ready for the next ring to be laid on it.
Figure Corolla(const Petal& petal, const Ring& ring, double phase = 0);

// A corolla with lower petals peeping out from behind it.
Figure DoubleCorolla(const Petal& front, Profile back, const Ring& ring);

}  // namespace coloring::art
