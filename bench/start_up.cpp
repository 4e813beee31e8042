/*
 * Starts this program again as a child and times it until its first byte arrives. The child runs
 * the app frame by frame in real time and writes a line once the splash has gone and the index is
 * there.
 */
#include "start_up.h"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "bench_app.h"
#include "engine/core/application.h"
#include "engine/scene/scene.h"
#include "scenario.h"

namespace coloring {
namespace {

const Scenario kStartUp("StartUp", [](Figures& figures) {
  const TempFolder dataFolder;
  figures.Add("from process start to the index, the very first time", SecondsToStart(dataFolder.Path()), 1.5, "s");
  std::vector<double> later;
  for (int i = 0; i < 3; ++i) later.push_back(SecondsToStart(dataFolder.Path()));
  figures.Add("from process start to the index", Median(later), 1, "s");
});

}  // namespace

double SecondsToStart(const std::string& dataFolder) {
  // The process id is spelled out because /proc/self would not mean this process in the shell that
  // popen starts.
  const std::string command = fmt::format("/proc/{}/exe {} '{}'", getpid(), kStartAppOption, dataFolder);
  // Closing waits for the child to end, after the clock has stopped, so that runs do not overlap.
  std::unique_ptr<FILE, int (*)(FILE*)> app(nullptr, pclose);
  const double milliseconds = MillisecondsOf([&] {
    app.reset(popen(command.c_str(), "r"));
    if (!app || std::fgetc(app.get()) == EOF) throw std::runtime_error("The app did not start");
  });
  return milliseconds / 1000;
}

void StartAppAndReport(const std::string& dataFolder) {
  using Time = std::chrono::steady_clock;
  using Duration = std::chrono::duration<double>;
  AppHarness app(dataFolder);
  app.drawsEveryFrame = true;
  app.waitsForBackgroundWork = false;
  app.Start();

  auto lastFrame = Time::now();
  do {
    const auto now = Time::now();
    // Each frame is told the real time since the last one began; the first gets about 0.
    app.RunSlowFrame(Duration(now - std::exchange(lastFrame, now)).count());
    std::this_thread::sleep_until(now + Duration(1.0 / Application::TargetFrameRate()));
  } while (Scene::Find("Splash") || !Scene::Find("Index"));

  std::puts("started");
  // Into a pipe, the line would otherwise be held back until the exit, and ending the app would
  // count too.
  std::fflush(stdout);
}

}  // namespace coloring
