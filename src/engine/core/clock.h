// The app's only source of time. The host advances it once per frame, so a test can run it at any speed.
#pragma once

#include <cstdint>
#include <functional>

namespace coloring {

class Clock {
 public:
  // Microseconds since 1970-01-01 00:00 UTC.
  using WallClock = std::function<std::int64_t()>;

  // 0 while the scene is first built, 1 in the first frame.
  static int FrameCount();

  // Seconds as animations see them: a stalled frame counts for no more than a third of a second.
  static double Time();
  static float DeltaTime();

  // Seconds as they passed, from the start of the run to the start of this frame.
  static double RealTime();
  static float RealDeltaTime();

  static std::int64_t UnixMicroseconds();

  // For the engine. An empty wall clock is the system's.
  static void SetWallClock(WallClock wallClock);
  static void Advance(double seconds);
};

}  // namespace coloring
