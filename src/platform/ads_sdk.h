// An ads network: a banner at the bottom of the screen, and interstitials that cover it. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/service.h"

namespace coloring {

struct AdRequest {
  std::vector<std::string> testDevices;
};

class Ad : public Object {
 public:
  Event<> OnAdLoaded;
  Event<const std::string&> OnAdFailedToLoad;
  Event<> OnAdOpening;
  Event<> OnAdClosed;
  Event<> OnAdLeavingApplication;

  // Answered by one of the first two events, in a later frame.
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
};

// Shows by itself once it has loaded, unless it was hidden.
class BannerView : public Ad {
 public:
  virtual void Hide() = 0;
  virtual glm::vec2 SizeInPixels() const = 0;
};

class InterstitialAd : public Ad {
 public:
  virtual bool IsLoaded() const = 0;
};

class AdsSdk : public Service<AdsSdk> {
 public:
  // Where ads that are drawn in the app's own scene lie: over all of the app's sorting layers, unless it defines one
  // after this.
  static constexpr std::string_view kSortingLayer = "Ads";

  virtual void Initialize(const std::string& appId) = 0;

  // Screen pixels per density-independent pixel.
  virtual float DeviceScale() const = 0;

  // Its height follows from its width, which is in density-independent pixels.
  virtual std::unique_ptr<BannerView> CreateAdaptiveBanner(const std::string& unitId, int width) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
};

}  // namespace coloring
