// The fixture for code that needs the platform's services too. They keep what they hold over a Restart().
#pragma once

#include "platform/desktop/main_thread_queue.h"
#include "support/doubles/fake_device.h"
#include "support/doubles/fake_remote_config.h"
#include "support/doubles/faulty_file_system.h"
#include "support/doubles/memory_preferences.h"
#include "support/doubles/outbox.h"
#include "support/doubles/recorded_analytics.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace coloring {

class PlatformTest : public EngineTest {
 public:
  void Quit() override;

 protected:
  explicit PlatformTest(glm::ivec2 size = {1080, 1920});
  ~PlatformTest() override;

  void OnStarted() override;
  void RunFrame(double seconds) override;

  MainThreadQueue completions;
  TempFolder dataFolder;
  FaultyFileSystem files{dataFolder.Path()};
  MemoryPreferences preferences;
  FakeDevice device;
  FakeRemoteConfig remoteConfig{completions};
  RecordedAppAnalytics appAnalytics{completions};
  RecordedSocialAnalytics socialAnalytics{completions};
  Outbox outbox;
};

}  // namespace coloring
