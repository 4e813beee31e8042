// The promotional side of the popup layer, as the ads policy needs it.
#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace coloring {

enum class PromoMoment { AppStart, AppClose, BackToCanvas, InterstitialClose, BackFromOpenedAd };

class Promotions : public Service<Promotions> {
 public:
  static inline StaticEvent<> afterClosePopup;

  // The second count of the app's very first start.
  static int FirstStartSecond() { return *_firstStartSecond; }

  // True when a promotional popup opened; the action then runs when that closes.
  virtual bool handlePromoPopupMoment(PromoMoment moment, Action actionAfterPopupClosing = {}) = 0;

 protected:
  static inline PerRun<int> _firstStartSecond;
};

}  // namespace coloring
