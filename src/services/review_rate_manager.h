// Asks the user to rate the app: through the store's in-app dialog at a good moment, or by way of its store page.
#pragma once

#include <optional>

#include "canvas/ports/review_prompt.h"
#include "engine/scene/singleton.h"
#include "platform/review_client.h"

namespace coloring {

class ReviewRateManager : public Singleton<ReviewRateManager>, public ReviewPrompt {
 public:
  void TryInAppReview(InAppReviewMoment moment, float waitForSeconds, ScreenName onlyAtScreen) override;

  static void AskForReview();
  static void StartExternalAppRating();
  static void ShowReviewViaAppMarketUrl();

 private:
  void OnStart() override { _client = &ReviewClient::Get(); }

  Task InitializeInAppReview(float waitForSeconds, ScreenName onlyAtScreen);
  Task ShowInAppRatePopup();
  Task RequestReview();
  Task AskUserInAppReview();

  ReviewClient* _client = nullptr;
  std::optional<ReviewInfo> _reviewInfo;
  bool _inAppReviewRequestInProgress = false;
};

}  // namespace coloring
