// What is known about this install: its sessions, its first start, the builds it has run. Creating the component
// counts the session and runs the migrations.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "foundation/helpers/date_time.h"

namespace coloring {

class AppSettings : public Component {
 public:
  static constexpr int CURRENT_BUILD_VERSION = 54;

  // The digits of the version string form an odd number.
  static bool IsRunningAsBeta();
  static int GetCurrentBundleVersionCode();
  static void SetCurrentBundleVersionCode();

  static int SessionNumber();
  static void SetSessionNumber(int number);

  // 1 for an install that is older than this record.
  static int BuildVersionFirstInstall();
  static void SetBuildInformationFirstInstall();

  // The oldest installs never see the consent panel, and so never an ad.
  static bool AsksForConsent() { return BuildVersionFirstInstall() > 11; }

  int GetBuildVersionLastSession() const;
  void SetCurrentBuildVersion() const;

  // The first start as it is stored (DateTime::ToBinary in decimal), as a date, and as MM/dd/yyyy HH:mm:ss.
  static std::string TimeFirstStartUpDateFormat();
  static void SetTimeFirstStartUpDateFormat(std::string_view stored);
  static DateTime AppInstallDateTime();
  static std::string AppInstallDate();

  static int TotalColoringPagesStarted();
  static void SetTotalColoringPagesStarted(int count);
  static int TotalColoringPagesFinished();
  static void SetTotalColoringPagesFinished(int count);

 private:
  void OnCreate() override;

  static inline PerRun<int> _versionCode{-1};
};

}  // namespace coloring
