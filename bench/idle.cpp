#include "bench_app.h"
#include "scenario.h"

namespace coloring {
namespace {

const Scenario kIdle("Idle", [](Figures& figures) {
  constexpr double kSeconds = 20;
  BenchApp app;
  app.Launch();
  app.FramesOf([&] { app.Wait(5); });
  const double busy = CpuMillisecondsOf([&] { app.FramesOf([&] { app.Wait(kSeconds); }); });
  figures.Add("share of a core that idle frames on the index take", 100 * busy / (kSeconds * 1000), 3, "%");
});

}  // namespace
}  // namespace coloring
