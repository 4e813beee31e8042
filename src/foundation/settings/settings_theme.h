// What is fixed when the app is built, and what an edition with another theme would change.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/helpers/date_time.h"
#include "foundation/settings/build_settings.h"
#include "foundation/settings/content_tables.h"

namespace coloring {

class SettingsTheme : public Component {
 public:
  // ---- Identity and links

  static std::string PackageName();
  static std::string AppMarketUrl();
  static std::string PrivacyPolicyLink();
  static std::string TermsAndConditionsLink();
  static std::string AppHttpUrl();

  static std::string_view AdsAppId() { return kBuildSettings.adsAppId; }
  static std::string_view BannerAdUnitId() { return kBuildSettings.bannerAdUnitId; }
  static std::string_view InterstitialAdUnitId() { return kBuildSettings.interstitialAdUnitId; }

  // ---- Switches

  static bool IsSimpleTheme() { return false; }
  static constexpr bool UseCategories = true;
  static constexpr bool EnableAllCategory = false;
  static constexpr bool EnableNewCategory = false;
  static constexpr bool EnableAddButtonInCreateMyDesignsCategory = false;
  static constexpr bool UseDesignButtonONIndex = false;
  static constexpr int DaysNewNotifierVisible = 4;
  static constexpr bool UseSun = false;
  static constexpr bool UseClouds = false;
  static constexpr bool UseSky = false;
  static constexpr bool UseStars = false;
  static constexpr bool SunCloudsInFrontOfBackground = false;
  static constexpr DateTime DateBeforeWhichNoAdsAreShownNewUsersOnly{2020, 12, 16};

  // ---- The A/B test

  // This test names no scenario, so 0 is the only one.
  enum class Scenarios {};
  static constexpr int kScenarioCount = 0;

  static constexpr std::string_view AbTestName = "UI2020BasicTest1";
  static constexpr int PercentageChangeEnrollAbTest = 50;
  static constexpr DateTime StartDate{2020, 9, 10};
  static constexpr DateTime EndDate{2020, 9, 24};

  // Where a test applies its scenario once that is settled; this one changes nothing.
  static void SetScenarioValues() {}

  // ---- Content

  static const auto& ColoringPagesInCategory() { return Tables().ColoringPagesInCategory; }
  static const auto& PopularColoringPages() { return Tables().PopularColoringPages; }
  static const auto& DailyPages() { return Tables().DailyPages; }
  static const auto& ColoringPageSequenceScenarios() { return Tables().ColoringPageSequenceScenarios; }
  static const auto& CategorySequenceScenarios() { return Tables().CategorySequenceScenarios; }
  static const auto& ColoringPagesInBatch() { return Tables().ColoringPagesInBatch; }
  static const auto& DaysBeforeReleaseBatchOffColoringPages() {
    return Tables().DaysBeforeReleaseBatchOffColoringPages;
  }
  static const auto& StampSheetScenarios() { return Tables().StampSheetScenarios; }
  static const auto& IndividualStampSequenceScenarios() { return Tables().IndividualStampSequenceScenarios; }

  // For the rest of the run, in place of the built-in ones. Call it before the catalogue is built.
  static void ReplaceTables(ContentTables tables);

 private:
  static const ContentTables& Tables();
};

}  // namespace coloring
