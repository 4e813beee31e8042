// The fixture for the foundation's scene objects, which a test starts once it has prepared the install.
#pragma once

#include <gmock/gmock.h>

#include "foundation/analytics/analytics_handler.h"
#include "foundation/ports/splash.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/ab_test.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/day_tool.h"
#include "support/platform_test.h"

namespace coloring {

class FoundationTest : public PlatformTest {
 protected:
  // A new run, before its first frame.
  void Launch() {
    Restart();
    ForgetEvents();
    Node& node = Scene::Root().AddInactiveChild("Foundation");
    // In the app's order: the app settings ask the day counter before it is created.
    node.Add<AppSettings>();
    node.Add<DayTool>();
    node.Add<AnalyticsHandler>();
    node.Add<RemoteSettings>();
    node.Add<ABTest>();
    node.SetActive(true);
  }

  // Until the backends are ready and the remote values fetched.
  void LaunchAndSettle() {
    Launch();
    Wait(0.5);
  }

  // The data folder goes, and with it what the remote configuration service kept.
  void Reinstall() {
    preferences.DeleteAll();
    remoteConfig.SetActiveValues({});
  }

  void ForgetEvents() {
    appAnalytics.events.clear();
    socialAnalytics.events.clear();
  }
};

}  // namespace coloring
