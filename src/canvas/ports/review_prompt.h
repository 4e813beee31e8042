// Asks the user for a review, if the time is right. The canvas works without it.
#pragma once

#include "foundation/ports/navigator.h"

namespace coloring {

enum class InAppReviewMoment { WhileDrawing, FinishScreen };

class ReviewPrompt : public Service<ReviewPrompt> {
 public:
  // After the wait, and only if the user is still on that screen; `Unknown` is any screen.
  virtual void TryInAppReview(InAppReviewMoment moment, float waitForSeconds, ScreenName onlyAtScreen) = 0;
};

}  // namespace coloring
