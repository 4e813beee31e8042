/*
 * Keeps two timelines that Advance moves together, once per frame: one as the seconds passed, one
 * with each step capped. The getters only read what the last Advance left, so values hold still
 * within a frame. The state belongs to the run, so counts restart with the next one.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>

#include "engine/core/per_run.h"

namespace coloring {
namespace {

constexpr double kLongestStep = 1.0 / 3;

struct ClockState {
  int frame = 0;
  double time = 0, delta = 0;
  double realTime = 0, realDelta = 0;
  Clock::WallClock wallClock;
};
PerRun<ClockState> state;

}  // namespace

int Clock::FrameCount() { return state->frame; }
double Clock::Time() { return state->time; }
float Clock::DeltaTime() { return static_cast<float>(state->delta); }
double Clock::RealTime() { return state->realTime; }
float Clock::RealDeltaTime() { return static_cast<float>(state->realDelta); }

std::int64_t Clock::UnixMicroseconds() {
  using namespace std::chrono;
  if (state->wallClock) return state->wallClock();
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetWallClock(WallClock wallClock) { state->wallClock = std::move(wallClock); }

void Clock::Advance(double seconds) {
  ++state->frame;
  state->realDelta = seconds;
  state->realTime += seconds;
  // A two-second stall adds 2 to realTime but only a third to time.
  state->delta = std::min(seconds, kLongestStep);
  state->time += state->delta;
}

}  // namespace coloring
