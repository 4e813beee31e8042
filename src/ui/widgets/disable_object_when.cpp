/*
 * Tests the rules whenever the node is enabled, and deactivates or destroys the node as soon as
 * one holds. DisableForAndroidVersion is the plain variant, with a version check alone.
 */
#include "ui/widgets/disable_object_when.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "foundation/helpers/velkors_device_info.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/settings/settings_theme.h"
#include "platform/preferences.h"

namespace coloring {

void DisableObjectWhen::OnEnable() {
  if (AnyRuleHolds()) DisableObject();
}

bool DisableObjectWhen::AnyRuleHolds() const {
  // With a limit of 26, a device at 25 loses the node and one at 26 keeps it, whatever the other
  // fields say.
  if (_config.disableBelowSDKVersion >= 1) return VelkorsDeviceInfo::DeviceSDK() < _config.disableBelowSDKVersion;
  if (AppSettings::IsRunningAsBeta() ? _config.disableWhenRunningAsBeta : _config.disableWhenNotRunningAsBeta)
    return true;
  if (_config.disableWhenReviewDone && Preferences::Get().GetInt(pref::kReviewGooglePlayStoreOpened) == 1) return true;
  return std::ranges::any_of(_config.disableForPackageNames, [](const std::string& name) {
    // An empty entry never matches, not even an empty package name.
    return !name.empty() && name == SettingsTheme::PackageName();
  });
}

void DisableObjectWhen::DisableObject() {
  _config.destroyThisObject ? GetNode().Destroy() : GetNode().SetActive(false);
}

void DisableForAndroidVersion::OnEnable() {
  if (VelkorsDeviceInfo::DeviceSDK() < _minAndroidAPILevel) GetNode().SetActive(false);
}

}  // namespace coloring
