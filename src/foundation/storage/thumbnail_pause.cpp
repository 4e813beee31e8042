/*
 * Keeps one end time on the real-time clock, which a touch sets anew and each thumbnail pushes
 * back a little.
 */
#include "foundation/storage/thumbnail_pause.h"

#include "engine/core/clock.h"
#include "foundation/helpers/velkors_device_info.h"

namespace coloring {
namespace {

bool IsOldAndroid() {
  const int level = VelkorsDeviceInfo::DeviceSDK();
  // A level of zero or less does not count as old.
  return level > 0 && level < 21;
}

}  // namespace

void ThumbnailPause::HoldForTouch() {
  // Set, not added, so repeated touches do not pile up.
  _waitBatchDownloadUntilRealTimeSeconds = Clock::RealTime() + (IsOldAndroid() ? 1.4 : 1.0);
}

void ThumbnailPause::ExtendForThumbnail() {
  const double onAWeakDevice = IsOldAndroid() ? 0.4 : 0.2;
  _waitBatchDownloadUntilRealTimeSeconds += VelkorsDeviceInfo::IsBadDevice() ? onAWeakDevice : 0.1;
}

float ThumbnailPause::SecondsLeft() const {
  return static_cast<float>(_waitBatchDownloadUntilRealTimeSeconds - Clock::RealTime());
}

}  // namespace coloring
