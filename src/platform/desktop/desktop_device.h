// A computer, described as the handheld that its window stands for.
#pragma once

#include "engine/core/geometry.h"
#include "platform/device.h"

namespace coloring {

// Of this build. The digits of a beta's version form an odd number.
std::string_view BuildVersion();

// A window can have any size, so the app's screen counts as that of a phone, however many pixels it has.
float DensityOfScreen(glm::ivec2 screenSize);

class DesktopDevice : public Device {
 public:
  float Density() const override;
  int SdkLevel() const override;
  int MemoryMegabytes() const override;
  std::string Model() const override { return "Linux desktop"; }
  bool IsNetworkReachable() const override;
  std::string Language() const override;
  std::string AppVersion() const override { return std::string(BuildVersion()); }

  // Whether the desktop has an entry of that id.
  bool IsAppInstalled(std::string_view packageId) const override;
};

}  // namespace coloring
