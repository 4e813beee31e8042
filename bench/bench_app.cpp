#include "bench_app.h"

#include <malloc.h>

#include "engine/gfx/renderer.h"
#include "harness/steps/start_up.h"

namespace coloring {

BenchApp::BenchApp() : AppHarness(Path()) {
  malloc_trim(0);  // What earlier scenarios have freed does not count against this one.
}

void BenchApp::Launch() {
  Start();
  WaitUntilStarted(*this);
}

std::vector<double> BenchApp::FramesOf(const std::function<void()>& action) {
  // The first measured frame must not pay for the frames that were not drawn.
  Renderer::DrawFrame();
  Renderer::Finish();
  TakeFrameTimes();

  const bool drew = std::exchange(drawsEveryFrame, true);
  const bool waited = std::exchange(waitsForBackgroundWork, false);
  action();
  drawsEveryFrame = drew;
  waitsForBackgroundWork = waited;
  return TakeFrameTimes();
}

}  // namespace coloring
