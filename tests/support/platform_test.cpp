/*
 * Connects the doubles at each start of a run and delivers their completions ahead of each frame.
 */
#include "support/platform_test.h"

namespace coloring {

// While the base constructor starts the engine, the virtual OnStarted() does not reach this class,
// whose members do not exist yet, so it is called here.
PlatformTest::PlatformTest(glm::ivec2 size) : EngineTest(size) { PlatformTest::OnStarted(); }

// The run ends while its services are still there.
PlatformTest::~PlatformTest() { PlatformTest::Quit(); }

void PlatformTest::OnStarted() {
  FileSystem::Connect(files);
  Preferences::Connect(preferences);
  Device::Connect(device);
  RemoteConfig::Connect(remoteConfig);
  AppAnalytics::Connect(appAnalytics);
  SocialAnalytics::Connect(socialAnalytics);
  outbox.Connect();
}

void PlatformTest::RunFrame(double seconds) {
  completions.Deliver();
  EngineTest::RunFrame(seconds);
}

void PlatformTest::Quit() {
  EngineTest::Quit();
  // Completions still queued belong to the ended run and must not reach the next.
  completions.Clear();
  remoteConfig.EndRun();
  socialAnalytics.EndRun();
}

}  // namespace coloring
