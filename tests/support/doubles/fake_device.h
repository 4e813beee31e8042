// A device whose facts a test sets. It starts as a good phone, online, running a release build.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/device.h"

namespace coloring {

class FakeDevice : public Device {
 public:
  float density = 400;
  int sdkLevel = 30;
  int memoryMegabytes = 4096;
  std::string model = "Test device";
  bool isNetworkReachable = true;
  std::string language = "en";
  std::string appVersion = "1.54";
  std::vector<std::string> installedApps;

  float Density() const override { return density; }
  int SdkLevel() const override { return sdkLevel; }
  int MemoryMegabytes() const override { return memoryMegabytes; }
  std::string Model() const override { return model; }
  bool IsNetworkReachable() const override { return isNetworkReachable; }
  std::string Language() const override { return language; }
  std::string AppVersion() const override { return appVersion; }
  bool IsAppInstalled(std::string_view packageId) const override {
    return std::ranges::count(installedApps, packageId) > 0;
  }
};

}  // namespace coloring
