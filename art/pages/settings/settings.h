// The surroundings that turn a subject into a page.
#pragma once

#include "pages/drawing/figure.h"
#include "pages/geometry/dice.h"

namespace coloring::art {

using Setting = Figure (*)(const Figure& subject, Dice&);

// Round frames.
Figure PetalFrame(const Figure& subject, Dice& dice);
// Has the widest opening of the round frames: the subject gets a disc of radius 416.
Figure ScallopFrame(const Figure& subject, Dice& dice);
Figure LaceFrame(const Figure& subject, Dice& dice);
Figure StarFrame(const Figure& subject, Dice& dice);
Figure PlaitFrame(const Figure& subject, Dice& dice);
Figure Wreath(const Figure& subject, Dice& dice);

// Square frames.
Figure BorderFrame(const Figure& subject, Dice& dice);
Figure ArchFrame(const Figure& subject, Dice& dice);
// Brings its own notched edge and is not put into a Panel.
Figure PostageStamp(const Figure& subject, Dice& dice);
Figure Sunburst(const Figure& subject, Dice& dice);
Figure Cameo(const Figure& subject, Dice& dice);
Figure Picnic(const Figure& subject, Dice& dice);
Figure Hive(const Figure& subject, Dice& dice);
// Flowers and leaves are strewn around the subject, with no plate behind it.
Figure Bower(const Figure& subject, Dice& dice);
Figure Party(const Figure& subject, Dice& dice);

// On land.
Figure Meadow(const Figure& subject, Dice& dice);
Figure Farm(const Figure& subject, Dice& dice);
Figure Forest(const Figure& subject, Dice& dice);
Figure Jungle(const Figure& subject, Dice& dice);
Figure Desert(const Figure& subject, Dice& dice);
Figure Snowfield(const Figure& subject, Dice& dice);
// This one, MountainRoad and Railway share a backdrop and differ in the ground under the subject.
Figure MountainPasture(const Figure& subject, Dice& dice);
Figure Town(const Figure& subject, Dice& dice);
Figure MountainRoad(const Figure& subject, Dice& dice);
Figure Railway(const Figure& subject, Dice& dice);

// In the air and in the water.
Figure DaySky(const Figure& subject, Dice& dice);
Figure NightSky(const Figure& subject, Dice& dice);
// Has no ground at all. The subject gets a disc of radius 420, the largest of the floating ones.
Figure Space(const Figure& subject, Dice& dice);
// The waves hide the lowest 62 of the subject, here and in Pond.
Figure OpenSea(const Figure& subject, Dice& dice);
Figure Island(const Figure& subject, Dice& dice);
Figure Pond(const Figure& subject, Dice& dice);
Figure Reef(const Figure& subject, Dice& dice);

}  // namespace coloring::art
