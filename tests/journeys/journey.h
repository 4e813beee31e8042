// The fixture of the tests that use the whole app as a person does. See AppHarness and SimulatedRun for the gestures
// and shown_nodes.h for what is on the screen.
//
// The steps of one topic, such as opening a page, are free functions that take an AppHarness, in a small header of
// their own in harness/steps/, where the benchmarks find them too.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "harness/app_harness.h"
#include "harness/shown_nodes.h"
#include "support/doubles/recorded_analytics.h"
#include "support/matchers.h"
#include "support/temp_folder.h"

namespace coloring {

// A base class only so that the folders are there before the harness is made, and after it has ended.
struct JourneyFolders {
  TempFolder dataFolder;
  TempFolder serverFolder;
};

// The app starts with Launch(), on a fresh install. Before that a test may call SetScreen, SetNow and SetRemoteValues,
// set `device.appVersion` or `device.language`, or put files in the data folder.
class Journey : public testing::Test, protected JourneyFolders, public AppHarness {
 protected:
  Journey();
  ~Journey() override;

  // A JSON object, whose members are served beside or in place of the shipped values.
  void SetRemoteValues(std::string_view json);

  // Starts the app and waits until it answers.
  void Launch();

  // Closes the app and launches it again.
  void Restart();

  // What this run has reported.
  RecordedAppAnalytics& AppEvents() { return *_appAnalytics; }
  RecordedSocialAnalytics& SocialEvents() { return *_socialAnalytics; }

 private:
  void OnConnected(MainThreadQueue& completions) override;

  std::optional<RecordedAppAnalytics> _appAnalytics;
  std::optional<RecordedSocialAnalytics> _socialAnalytics;
};

}  // namespace coloring
