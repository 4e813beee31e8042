// The store's own rating dialog. Whether it really appears is the store's decision, and the app is not told.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace coloring {

struct ReviewInfo {
  std::string token;
};

// Each operation calls back once, between two later frames.
class ReviewClient : public Service<ReviewClient> {
 public:
  // With nothing, on an error.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, Action onOver) = 0;
};

}  // namespace coloring
