// What the app concludes about the device it runs on.
#pragma once

#include <string_view>

namespace coloring {

class VelkorsDeviceInfo {
 public:
  enum class ScreenSize { SMALL, MEDIUM, LARGE };

  // Measured once per run; GetDPI measures again. 160 where the device reports nonsense.
  static float DPI();
  static float GetDPI();

  // Of the display, in inches.
  static float Width();
  static float Height();
  static float Diagonal();

  static ScreenSize DeviceScreenSize();
  static void SetDeviceScreenSize(ScreenSize size);
  static void SetScreenSize();

  // A narrow screen or an old Android. Once true, it stays true for the run.
  static bool IsBadDevice();

  // The Android SDK level, or the one that the system stands in for.
  static int DeviceSDK();

  static bool HasInternetConnection();
  static bool IsAppInstalled(std::string_view appID);
  static bool IsDeviceSamsungNote();
};

}  // namespace coloring
