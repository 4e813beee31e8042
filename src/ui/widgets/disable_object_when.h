// Switch their node off, each time it is enabled, on the devices and in the builds that it is not meant for.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace coloring {

class DisableObjectWhen : public Component {
 public:
  struct Config {
    int disableBelowSDKVersion = 0;  // When set, the only rule that counts.
    bool disableWhenRunningAsBeta = false;
    bool disableWhenNotRunningAsBeta = false;
    bool disableWhenReviewDone = false;
    std::vector<std::string> disableForPackageNames;
    bool destroyThisObject = false;
  };

  explicit DisableObjectWhen(Config config) : _config(std::move(config)) {}

 private:
  void OnEnable() override;
  bool AnyRuleHolds() const;
  void DisableObject();

  Config _config;
};

class DisableForAndroidVersion : public Component {
 public:
  explicit DisableForAndroidVersion(int minAndroidAPILevel) : _minAndroidAPILevel(minAndroidAPILevel) {}

 private:
  void OnEnable() override;

  int _minAndroidAPILevel;
};

}  // namespace coloring
