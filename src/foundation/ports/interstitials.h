// The ads policy, as the canvas and storage need it. The app runs without one: reach it with Find().
#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace coloring {

enum class InterstitialMoments { BeforeStartingColoring, AfterColoring };

class Interstitials : public Service<Interstitials> {
 public:
  // Runs the action exactly once: when the interstitial has closed, or at once when none is shown.
  virtual void ShowInterstitial(InterstitialMoments moment, Action actionAfterInterstitial) = 0;
  virtual bool BusyWithInterstitial() const = 0;

  // Keeps the coloring screen's controls clear of the banner.
  virtual void SetGUIContainerForBannerHeight() = 0;

  // ShowInterstitial, whether or not there is an ads policy.
  static void MaybeShow(InterstitialMoments moment, Action then) {
    if (Interstitials* ads = Find()) {
      ads->ShowInterstitial(moment, std::move(then));
    } else if (then) {
      then();
    }
  }
};

}  // namespace coloring
