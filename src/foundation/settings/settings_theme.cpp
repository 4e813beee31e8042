/*
 * Builds the app's links from the build settings and holds the content tables of the run, which
 * are made at the first request unless others were put in place before.
 */
#include "foundation/settings/settings_theme.h"

#include <fmt/core.h>

#include "engine/core/per_run.h"

namespace coloring {
namespace {

PerRun<std::optional<ContentTables>> tablesOfRun;

// The url must not have a query of its own, as the "?" is added here.
std::string WithPackageId(std::string_view url, std::string_view parameter) {
  return fmt::format("{}?{}={}", url, parameter, kBuildSettings.packageId);
}

}  // namespace

std::string SettingsTheme::PackageName() { return std::string(kBuildSettings.packageId); }
std::string SettingsTheme::AppMarketUrl() { return WithPackageId("market://details", "id"); }
std::string SettingsTheme::PrivacyPolicyLink() { return WithPackageId(kBuildSettings.privacyPolicyUrl, "utm_source"); }
std::string SettingsTheme::TermsAndConditionsLink() { return WithPackageId(kBuildSettings.termsUrl, "utm_source"); }
std::string SettingsTheme::AppHttpUrl() { return WithPackageId(kBuildSettings.appPageUrl, "app"); }

// Tables already in use are overwritten, so iterators and references to their elements no longer
// hold.
void SettingsTheme::ReplaceTables(ContentTables tables) { *tablesOfRun = std::move(tables); }

const ContentTables& SettingsTheme::Tables() {
  if (!*tablesOfRun) *tablesOfRun = ContentTables::BuiltIn();
  return **tablesOfRun;
}

}  // namespace coloring
