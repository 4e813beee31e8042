/*
 * Sends a permission request to the plugin and hands its answer to one stored callback.
 * GrantPermission initializes on first use, and the component registers itself in OnCreate, where
 * the answer later finds it.
 */
#include "services/permission_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "platform/permission_plugin.h"

namespace coloring {

void PermissionManager::OnCreate() {
  *instance = this;
  GetNode().SetName(PERMISSION_MANAGER);
  GetNode().SetParent(Scene::Root());
}

void PermissionManager::Initialize() {
  Log::Info("Start Granting permissions");
  if (!*instance) Scene::Root().AddChild(PERMISSION_MANAGER).Add<PermissionManager>();
  *isInitialized = true;
}

void PermissionManager::GrantPermission(AndroidPermission permission) {
  if (!*isInitialized) Initialize();
  Log::Info("Grant permission: WRITE_EXTERNAL_STORAGE");
  // The instance is looked up when the answer arrives, so an answer without a living component is
  // dropped.
  PermissionPlugin::Get().grantPermission(static_cast<int>(permission), [](std::string_view message) {
    if (*instance) (*instance)->PermissionRequestCallbackInternal(message);
  });
}

void PermissionManager::PermissionRequestCallbackInternal(std::string_view message) const {
  Log::Info("Permission Granted: {}", message);
  // Any message other than the granted one counts as a refusal.
  if (*PermissionRequestCallback) (*PermissionRequestCallback)(message == PermissionPlugin::PERMISSION_GRANTED);
}

}  // namespace coloring
