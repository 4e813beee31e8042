// Asks the user for a permission of the system.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/service.h"

namespace coloring {

class PermissionPlugin : public Service<PermissionPlugin> {
 public:
  static constexpr std::string_view PERMISSION_GRANTED = "PERMISSION_GRANTED";
  static constexpr std::string_view PERMISSION_DENIED = "PERMISSION_DENIED";

  // Answers with one of those two, between two later frames.
  virtual void grantPermission(int permission, std::function<void(std::string_view message)> onAnswer) = 0;
};

}  // namespace coloring
