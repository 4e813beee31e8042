#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "bench_app.h"
#include "harness/steps/canvas.h"
#include "scenario.h"

namespace coloring {
namespace {

// Now and then a round ends with a texture the size of the drawing still held, which a later round lets go: a fill of
// the whole page, which the canvas keeps until the next drawing opens, or the driver's copy of one that it frees late.
// So each end counts the least of a few rounds: a leak raises them all.
constexpr int kRoundsPerReading = 5;
constexpr int kEarlyRound = 10;  // Where the growth is counted from.
constexpr int kLastRound = 100;

void ColorAndLeave(BenchApp& app, int round) {
  const std::vector<glm::ivec2> regions = Regions();
  for (int fill = 0; fill < 3; ++fill) {
    FillWith(app, regions[(3 * round + fill) % regions.size()], Color::FromHex(0x305070 + 0x020101 * round));
  }
  app.FramesOf([&] { app.RunFrames(); });
  GoHomeAndSave(app);
}

const Scenario kManyRounds("ManyRounds", [](Figures& figures) {
  BenchApp app;
  app.Launch();
  OpenPage(app, "owl");
  double early = std::numeric_limits<double>::max();
  double late = early;
  for (int round = 1; round <= kLastRound; ++round) {
    if (round > 1) OpenNewestDrawing(app);
    ColorAndLeave(app, round);
    if (round > kEarlyRound - kRoundsPerReading && round <= kEarlyRound) early = std::min(early, HeldMegabytes());
    if (round > kLastRound - kRoundsPerReading) late = std::min(late, HeldMegabytes());
  }
  figures.Add(
      fmt::format("memory growth from rounds {}-{} to {}-{} of open, colour, save", kEarlyRound - kRoundsPerReading + 1,
                  kEarlyRound, kLastRound - kRoundsPerReading + 1, kLastRound),
      late - early, 10, "MB");
});

}  // namespace
}  // namespace coloring
