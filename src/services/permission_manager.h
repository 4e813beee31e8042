// The bridge to the system's permission dialog.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace coloring {

enum class AndroidPermission { WRITE_EXTERNAL_STORAGE };

class PermissionManager : public Component {
 public:
  static constexpr const char* PERMISSION_MANAGER = "PermissionManager";

  // For a caller that wants the answer.
  static inline PerRun<std::function<void(bool granted)>> PermissionRequestCallback;

  static void Initialize();
  static void GrantPermission(AndroidPermission permission);

  // The plugin's answer.
  void PermissionRequestCallbackInternal(std::string_view message) const;

 private:
  void OnCreate() override;

  static inline PerRun<Handle<PermissionManager>> instance;
  static inline PerRun<bool> isInitialized;
};

}  // namespace coloring
