/*
 * Checks whether the user may be asked for a rating, and carries the request through.
 * TryInAppReview tests the remote limits, then a chain of tasks waits out a delay, counts the try,
 * gets a ReviewInfo from the client and launches the dialog with it. The client answers through
 * callbacks, which the tasks poll once a frame. The static methods go by a popup or the store
 * page, and use none of that state.
 */
#include "services/review_rate_manager.h"

#include "foundation/helpers/strings.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/settings/settings_theme.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

// As the first allowed session this turns in-app reviews off. It needs its own check, since any
// session number from 0 up would pass a plain comparison with -1.
constexpr std::int64_t kNever = -1;

int TimesStarted() { return Preferences::Get().GetInt(pref::kInAppReviewTimesStarted); }

// The moment setting is searched as lower-case text, so "WhileDrawing,FinishScreen" allows both.
// With a maximum of 3 tries, counts 0 to 2 pass and 3 does not.
bool IsAllowedAt(InAppReviewMoment moment) {
  const RemoteDefinitions& remote = RemoteSettings::Settings();
  const char* name = moment == InAppReviewMoment::WhileDrawing ? "whiledrawing" : "finishscreen";
  return remote.inapp_review_enablefromsession != kNever &&
         AppSettings::SessionNumber() >= remote.inapp_review_enablefromsession &&
         TimesStarted() < remote.inapp_review_maxtries && Contains(ToLower(remote.inapp_review_moment), name);
}

}  // namespace

void ReviewRateManager::TryInAppReview(InAppReviewMoment moment, float waitForSeconds, ScreenName onlyAtScreen) {
  if (_client && IsAllowedAt(moment)) StartTask(InitializeInAppReview(waitForSeconds, onlyAtScreen));
}

Task ReviewRateManager::InitializeInAppReview(float waitForSeconds, ScreenName onlyAtScreen) {
  // Calls that come during the delay end here, so a quick series of them counts as one try.
  if (std::exchange(_inAppReviewRequestInProgress, true)) co_return;
  co_await Seconds(waitForSeconds);
  _inAppReviewRequestInProgress = false;
  // Unknown accepts whatever screen is open. A user who has moved elsewhere during the wait is not
  // asked, and no try is used up.
  if (onlyAtScreen != ScreenName::Unknown && onlyAtScreen != Navigator::Get().CurrentScreenName()) co_return;
  // Counted before the client is asked, so a request that brings no ReviewInfo also uses up a try.
  Preferences::Get().SetInt(pref::kInAppReviewTimesStarted, TimesStarted() + 1);
  StartTask(ShowInAppRatePopup());
}

Task ReviewRateManager::ShowInAppRatePopup() {
  co_await RequestReview();
  co_await Seconds(1);
  co_await AskUserInAppReview();
}

Task ReviewRateManager::RequestReview() {
  // Shared, since the answer may come after this task has ended with the app.
  const auto answer = std::make_shared<std::optional<std::optional<ReviewInfo>>>();
  // The outer optional says that the answer has come, the inner one whether it holds a ReviewInfo.
  // With a single optional, an empty answer would keep the loop waiting forever.
  _client->RequestReviewFlow([answer](std::optional<ReviewInfo> info) { answer->emplace(std::move(info)); });
  while (!answer->has_value()) co_await NextFrame();
  _reviewInfo = **answer;
}

Task ReviewRateManager::AskUserInAppReview() {
  if (!_reviewInfo) co_return;
  const auto isOver = std::make_shared<bool>(false);
  _client->LaunchReviewFlow(*_reviewInfo, [isOver] { *isOver = true; });
  while (!*isOver) co_await NextFrame();
  _reviewInfo.reset();
}

void ReviewRateManager::AskForReview() {
  RemoteSettings::Settings().reviewDirectOpen ? ShowReviewViaAppMarketUrl()
                                              : PopupLayer::Get().OpenPopup(PopupType::ReviewClean);
}

void ReviewRateManager::StartExternalAppRating() {
  PopupLayer::Get().CloseAllPopups();
  ShowReviewViaAppMarketUrl();
}

void ReviewRateManager::ShowReviewViaAppMarketUrl() {
  Navigator::Get().OpenUrl(SettingsTheme::AppMarketUrl());
  Preferences::Get().SetInt(pref::kReviewGooglePlayStoreOpened, 1);
}

}  // namespace coloring
