// Two dialogs that a desktop does not have: its review flow ends without one, and every permission is granted.
#pragma once

#include "platform/desktop/main_thread_queue.h"
#include "platform/permission_plugin.h"
#include "platform/review_client.h"

namespace coloring {

class SilentDialogs : public ReviewClient, public PermissionPlugin {
 public:
  explicit SilentDialogs(MainThreadQueue& completions) : _completions(completions) {}

  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) override {
    _completions.Post(std::bind_front(std::move(onAnswer), ReviewInfo()));
  }
  void LaunchReviewFlow(const ReviewInfo& /*info*/, Action onOver) override { _completions.Post(std::move(onOver)); }

  void grantPermission(int /*permission*/, std::function<void(std::string_view)> onAnswer) override {
    _completions.Post(std::bind_front(std::move(onAnswer), PERMISSION_GRANTED));
  }

 private:
  MainThreadQueue& _completions;
};

}  // namespace coloring
