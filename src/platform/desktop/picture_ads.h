// Ads without a network: the pictures "banner*" and "interstitial*" of a resource folder, which the remote key
// `desktop_ads_folder` names. Without any, nothing fills and the banner takes no room.
#pragma once

#include "platform/ads_sdk.h"

namespace coloring {

class PictureAds : public AdsSdk {
 public:
  void Initialize(const std::string& /*appId*/) override {}
  float DeviceScale() const override;
  std::unique_ptr<BannerView> CreateAdaptiveBanner(const std::string& unitId, int width) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
};

}  // namespace coloring
