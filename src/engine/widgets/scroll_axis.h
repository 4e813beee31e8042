// The physics of scrolling in one direction: the pull of a finger, the fling after it, and the elastic ends.
#pragma once

#include <optional>

namespace coloring {

class ScrollAxis {
 public:
  // Content at rest is scrolled between 0 and `range`.
  struct Extent {
    float range = 0;
    float viewLength = 0;

    float Clamp(float position) const;
  };

  // Each takes the present position and gives the next.
  static float Pull(float position, float distance, Extent extent);
  float Coast(float position, float seconds, Extent extent);

  // Learns the speed of the finger, a frame at a time.
  void Track(float distance, float seconds);

  void GlideTo(float position) { _target = position; }
  std::optional<float> Target() const { return _target; }

  float Velocity() const { return _velocity; }
  void Stop() { *this = {}; }

 private:
  float Spring(float position, float rest, float seconds);

  float _velocity = 0;
  std::optional<float> _target;
};

}  // namespace coloring
