/*
 * Derives density, physical size, a size class and a weak-device verdict from what the platform
 * reports, and keeps some of them for the run. Width and Height divide pixels by DPI, and
 * SetScreenSize weighs both the pixel height and the diagonal. DeviceScreenSize measures only
 * while no size is stored, so one given to SetDeviceScreenSize stands until it is set again.
 */
#include "foundation/helpers/velkors_device_info.h"

#include <cmath>
#include <optional>

#include "engine/core/application.h"
#include "foundation/helpers/strings.h"
#include "platform/device.h"

namespace coloring {
namespace {

constexpr float kMinPlausibleDpi = 25;
constexpr float kMaxPlausibleDpi = 1000;
constexpr float kFallbackDpi = 160;

constexpr int kMinMediumHeight = 1000;
constexpr float kMinMediumInches = 5;
constexpr int kMinLargeHeight = 1900;

constexpr int kMinGoodWidth = 700;
constexpr int kLastWeakSdk = 23;

PerRun<std::optional<float>> dpi;
PerRun<std::optional<VelkorsDeviceInfo::ScreenSize>> screenSize;
PerRun<bool> isBadDevice;

}  // namespace

float VelkorsDeviceInfo::DPI() {
  // The first star reaches this run's optional, which is empty until the first call.
  if (!*dpi) *dpi = GetDPI();
  return **dpi;
}

float VelkorsDeviceInfo::GetDPI() {
  const float density = Device::Get().Density();
  // A NaN density fails both comparisons and so gets the fallback too.
  return density >= kMinPlausibleDpi && density <= kMaxPlausibleDpi ? density : kFallbackDpi;
}

float VelkorsDeviceInfo::Width() { return static_cast<float>(Screen::Width()) / DPI(); }
float VelkorsDeviceInfo::Height() { return static_cast<float>(Screen::Height()) / DPI(); }
float VelkorsDeviceInfo::Diagonal() { return std::hypot(Width(), Height()); }

VelkorsDeviceInfo::ScreenSize VelkorsDeviceInfo::DeviceScreenSize() {
  if (!*screenSize) SetScreenSize();
  return **screenSize;
}

void VelkorsDeviceInfo::SetDeviceScreenSize(ScreenSize size) { *screenSize = size; }

void VelkorsDeviceInfo::SetScreenSize() {
  // Tested before LARGE, so many pixels on a small display do not count: 1000 by 2000 at 500 dpi
  // is 2 by 4 inches, about 4.5 across, and so SMALL.
  if (Screen::Height() < kMinMediumHeight || Diagonal() < kMinMediumInches) {
    *screenSize = ScreenSize::SMALL;
  } else {
    *screenSize = Screen::Height() >= kMinLargeHeight ? ScreenSize::LARGE : ScreenSize::MEDIUM;
  }
}

bool VelkorsDeviceInfo::IsBadDevice() {
  // Only a true verdict is final; a false one is worked out again on the next call.
  if (*isBadDevice) return true;
  // A level of 0 or less does not count against the device.
  const int sdk = DeviceSDK();
  *isBadDevice = Screen::Width() < kMinGoodWidth || (sdk >= 1 && sdk <= kLastWeakSdk);
  return *isBadDevice;
}

int VelkorsDeviceInfo::DeviceSDK() { return Device::Get().SdkLevel(); }
bool VelkorsDeviceInfo::HasInternetConnection() { return Device::Get().IsNetworkReachable(); }
bool VelkorsDeviceInfo::IsAppInstalled(std::string_view appID) { return Device::Get().IsAppInstalled(appID); }
bool VelkorsDeviceInfo::IsDeviceSamsungNote() { return Contains(Device::Get().Model(), "SM-N"); }

}  // namespace coloring
