/*
 * Measures the processor time that the app takes while nobody touches it, on the index and then on
 * a page.
 */
#include "bench_app.h"
#include "harness/steps/catalogue.h"
#include "scenario.h"

namespace coloring {
namespace {

double PercentOfACore(BenchApp& app) {
  constexpr double kSeconds = 20;
  app.FramesOf([&] { app.Wait(16); });  // Until the tutorial has given up.
  // Processor time over the 20 seconds waited: 600 ms of 20,000 is 3 %.
  return 100 * CpuMillisecondsOf([&] { app.FramesOf([&] { app.Wait(kSeconds); }); }) / (kSeconds * 1000);
}

const Scenario kIdle("Idle", [](Figures& figures) {
  BenchApp app;
  app.Launch();
  figures.Add("share of a core that idle frames on the index take", PercentOfACore(app), 3, "%");
  OpenPage(app, "owl");
  figures.Add("share of a core that idle frames on the canvas take", PercentOfACore(app), 3, "%");
});

}  // namespace
}  // namespace coloring
