/*
 * Keeps the facts about this install in preferences and brings them up to date when the component
 * is created. That records the first start, counts the session, notes the build of the first
 * install, and runs the migrations if the last session ran another build. The accessors read the
 * preferences anew at each call, while the version code is derived from the version string and
 * cached for the run.
 */
#include "foundation/settings/app_settings.h"

#include "foundation/helpers/strings.h"
#include "foundation/helpers/velkors_debug.h"
#include "foundation/settings/day_tool.h"
#include "foundation/settings/migrations.h"
#include "foundation/settings/preference_keys.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

constexpr int kBuildBeforeRecords = 1;

std::optional<DateTime> StoredInstallTime() {
  const auto binary = ParseNumber<std::int64_t>(AppSettings::TimeFirstStartUpDateFormat());
  return binary ? DateTime::FromBinary(*binary) : std::nullopt;
}

}  // namespace

void AppSettings::OnCreate() {
  // A stored time that cannot be read counts as missing and is replaced by the present time.
  if (!StoredInstallTime()) SetTimeFirstStartUpDateFormat(std::to_string(DateTime::Now().ToBinary()));
  SetSessionNumber(Preferences::Get().GetInt(pref::kSessionNr) + 1);
  VelkorsDebug::Initialize();
  SetBuildInformationFirstInstall();

  const int lastBuild = GetBuildVersionLastSession();
  if (lastBuild == CURRENT_BUILD_VERSION) return;
  // The new build number is stored only after the migration. If the app is stopped in between, the
  // next start migrates again from the same build.
  MigrateFromBuild(lastBuild);
  SetCurrentBuildVersion();
}

// Version "5.4.1" gives 541, which is odd and so a beta; "5.4.2" gives 542, which is not.
bool AppSettings::IsRunningAsBeta() { return GetCurrentBundleVersionCode() % 2 == 1; }

int AppSettings::GetCurrentBundleVersionCode() {
  // Both the initial -1 and a 0 from an unusable version string count as unknown, so the string is
  // read again at the next call.
  if (*_versionCode <= 0) SetCurrentBundleVersionCode();
  return *_versionCode;
}

void AppSettings::SetCurrentBundleVersionCode() {
  // A version without digits ends up as 0, which is even and so never a beta.
  std::string digits = Device::Get().AppVersion();
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  *_versionCode = ParseNumber(digits).value_or(0);
}

int AppSettings::SessionNumber() { return Preferences::Get().GetInt(pref::kSessionNr, 1); }
void AppSettings::SetSessionNumber(int number) { Preferences::Get().SetInt(pref::kSessionNr, number); }

// Writes the record if it is missing, so a caller that comes before OnCreate also gets a usable
// build number.
int AppSettings::BuildVersionFirstInstall() {
  SetBuildInformationFirstInstall();
  return Preferences::Get().GetInt(pref::kBuildVersionFirstInstall);
}

void AppSettings::SetBuildInformationFirstInstall() {
  if (Preferences::Get().HasKey(pref::kBuildVersionFirstInstall)) return;
  DayTool* const days = DayTool::Instance();
  // An install without this record that first started on an earlier day must be older than the
  // record, and gets 1. Without a DayTool instance it is taken as new.
  const bool ranBefore = days && days->NumberOfDaysSinceFirstStart() > 0;
  Preferences::Get().SetInt(pref::kBuildVersionFirstInstall, ranBefore ? kBuildBeforeRecords : CURRENT_BUILD_VERSION);
}

int AppSettings::GetBuildVersionLastSession() const {
  return Preferences::Get().GetInt(pref::kBuildVersionLastSession);
}

void AppSettings::SetCurrentBuildVersion() const {
  Preferences::Get().SetInt(pref::kBuildVersionLastSession, CURRENT_BUILD_VERSION);
}

std::string AppSettings::TimeFirstStartUpDateFormat() { return Preferences::Get().GetString(pref::kTimeFirstStartUp); }

void AppSettings::SetTimeFirstStartUpDateFormat(std::string_view stored) {
  Preferences::Get().SetString(pref::kTimeFirstStartUp, stored);
}

// Without a readable stored time this is the present moment, so two calls can differ.
DateTime AppSettings::AppInstallDateTime() { return StoredInstallTime().value_or(DateTime::Now()); }

std::string AppSettings::AppInstallDate() {
  const std::optional<DateTime> time = StoredInstallTime();
  return time ? time->ToString() : "";
}

int AppSettings::TotalColoringPagesStarted() { return Preferences::Get().GetInt(pref::kTotalColoringPagesStarted); }

void AppSettings::SetTotalColoringPagesStarted(int count) {
  Preferences::Get().SetInt(pref::kTotalColoringPagesStarted, count);
}

int AppSettings::TotalColoringPagesFinished() { return Preferences::Get().GetInt(pref::kTotalColoringPagesFinished); }

void AppSettings::SetTotalColoringPagesFinished(int count) {
  Preferences::Get().SetInt(pref::kTotalColoringPagesFinished, count);
}

}  // namespace coloring
