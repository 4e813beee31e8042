// Facts about the device that the app runs on, and about its installation there.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace coloring {

class Device : public Service<Device> {
 public:
  // Screen pixels per inch, as reported: it may be nonsense.
  virtual float Density() const = 0;

  // The Android SDK level, or the one that the system stands in for.
  virtual int SdkLevel() const = 0;

  virtual int MemoryMegabytes() const = 0;
  virtual std::string Model() const = 0;
  virtual bool IsNetworkReachable() const = 0;

  // The user's language with its region, if any: "nl", "pt-BR".
  virtual std::string Language() const = 0;

  virtual std::string AppVersion() const = 0;
  virtual bool IsAppInstalled(std::string_view packageId) const = 0;
};

}  // namespace coloring
