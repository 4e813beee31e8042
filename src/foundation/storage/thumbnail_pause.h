// Until when the thumbnail loader gives way, so that scrolling stays fluid on weak devices.
#pragma once

#include <limits>

namespace coloring {

class ThumbnailPause {
 public:
  void HoldForTouch();

  // Has an effect only shortly after a touch: the end of an old pause stays in the past.
  void ExtendForThumbnail();

  // Zero or less when there is no pause.
  float SecondsLeft() const;

 private:
  double _waitBatchDownloadUntilRealTimeSeconds = -std::numeric_limits<double>::infinity();
};

}  // namespace coloring
