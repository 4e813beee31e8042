/*
 * Runs the app on temporary folders with a config file of the test's own, and gives it new
 * analytics recorders whenever it connects.
 */
#include "journeys/journey.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "harness/steps/start_up.h"
#include "platform/desktop/resource_folder.h"

namespace coloring {

Journey::Journey() : AppHarness(dataFolder.Path()) {
  // Has to be set before SetRemoteValues, which writes to this path.
  remoteConfigSource = serverFolder.Path("remote_config.json");
  device.appVersion = FakeDevice().appVersion;  // A release, in a beta's build tree too.
  SetRemoteValues("{}");
}

// The run ends while its analytics are still there.
Journey::~Journey() { Quit(); }

void Journey::SetRemoteValues(std::string_view json) {
  // Starts from the shipped file at each call, so values from an earlier call are dropped.
  auto values = nlohmann::json::parse(std::ifstream(ResourceFolder() + "/config/remote_config.json"));
  values.update(nlohmann::json::parse(json));
  std::ofstream(remoteConfigSource) << values;
}

void Journey::Launch() {
  Start();
  WaitUntilStarted(*this);
}

void Journey::Restart() {
  Quit();
  Launch();
}

void Journey::OnConnected(MainThreadQueue& completions) {
  // Destroys the previous run's recorder, so a reference from AppEvents() does not outlast a
  // Restart.
  AppAnalytics::Connect(_appAnalytics.emplace(completions));
  SocialAnalytics::Connect(_socialAnalytics.emplace(completions));
}

}  // namespace coloring
