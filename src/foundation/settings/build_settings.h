// The identifiers and addresses of this edition of the app. Each is a CMake cache variable: see
// cmake/BuildSettings.cmake.
#pragma once

#include <string_view>

namespace coloring {

struct BuildSettings {
  std::string_view packageId;
  std::string_view promotedPackageId;
  std::string_view puzzlePackageId;
  std::string_view designEditionPackageId;  // The sibling edition that always offers the mandala creator.

  std::string_view privacyPolicyUrl;
  std::string_view termsUrl;
  std::string_view appPageUrl;
  std::string_view storeUrl;  // A package id is appended: where "market://details?id=" leads without a store app.

  std::string_view adsAppId;
  std::string_view bannerAdUnitId;
  std::string_view interstitialAdUnitId;
};

extern const BuildSettings kBuildSettings;

}  // namespace coloring
