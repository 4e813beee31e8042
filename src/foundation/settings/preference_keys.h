// Every key of the preference store. Installs depend on these spellings. A flag is an integer, 1 for yes.
#pragma once

#include <string>
#include <string_view>

namespace coloring::pref {

// ---- The install
inline constexpr std::string_view kSessionNr = "SessionNr";
inline constexpr std::string_view kTimeFirstStartUp = "TimeFirstStartUp";  // String: DateTime::ToBinary.
inline constexpr std::string_view kBuildVersionFirstInstall = "BuildVersionFirstInstall";
inline constexpr std::string_view kBuildVersionLastSession = "BuildVersionLastSession";
inline constexpr std::string_view kUseCategories = "UseCategories";        // Of earlier builds; only ever deleted.
inline constexpr std::string_view kFirstAppStartDay = "firstAppStartDay";  // Float: days since 2016-03-31.

// ---- Sticky UI flags
inline constexpr std::string_view kUseDesignButtonOnIndex = "UseDesignButtonOnIndex";
inline constexpr std::string_view kOfferLineTool = "OfferLineTool";
inline constexpr std::string_view kUseFinishScreen = "UseFinishScreen";
inline constexpr std::string_view kUsePopupForFinish = "UsePopupForFinish";

// ---- Analytics
inline constexpr std::string_view kTotalColoringPagesStarted = "TotalColoringPagesStarted";
inline constexpr std::string_view kTotalColoringPagesFinished = "TotalColoringPagesFinished";
inline constexpr std::string_view kInitialFirebasePropertiesSet = "InitialFirebasePropertiesSet";
inline constexpr std::string_view kAnalyticsFirstSessionSent = "AnalyticsFirstSessionSent";
inline constexpr std::string_view kNumberOfStampsCreated = "NumberOfStampsCreated";
inline constexpr std::string_view kNumberOfBlankPagesCreated = "NumberOfBlankPagesCreated";
inline constexpr std::string_view kNumberOfMysteryPagesCreated = "NumberOfMysteryPagesCreated";
inline constexpr std::string_view kSecondsSinceAppStart = "secondsSinceAppStart";  // Float.
inline constexpr std::string_view kSecondsNoInternet = "secondsNoInternet";        // Float.
inline constexpr std::string_view kFirstStartATime = "FirstStartATime";            // Float: days since 1899-12-30.
inline constexpr std::string_view kPreviouslyLoggedNoOfDays = "previouslyLoggedNoOfDays";  // Float.

// ---- Remote settings and the A/B test
inline constexpr std::string_view kFirstFirebaseConfigFetched = "FirstFirebaseConfigFetched";
inline constexpr std::string_view kStartedBeforeAbTest = "Started_Before_AB_Test";
inline std::string AbTestEnabled(std::string_view test) { return std::string(test) + "_enabled"; }
inline std::string AbTestScenario(std::string_view test) { return "AB_Scenario_" + std::string(test); }  // String.

// ---- The catalogue and start-up
inline constexpr std::string_view kDeletedColoringPages = "DeletedColoringPages";  // String: ";" before each name.
inline constexpr std::string_view kIsFirstAppsStart = "isFirstAppsStart";
// String: yyyy-MM-dd.
inline std::string DailyDate(std::string_view page) { return "Daily_Date_" + std::string(page); }

// ---- Popups. The two moments are whole seconds since 2015-01-01 00:00 local time.
inline constexpr std::string_view kPrivacyPolicyAccepted = "PrivacyPolicyAccepted";
inline constexpr std::string_view kStartNumber = "startnumber";
inline constexpr std::string_view kFirstStartSecond = "firstStartSecond";
inline constexpr std::string_view kSecondsLastPromo = "SecondsLastPromo";
inline constexpr std::string_view kAdClicked = "AdClicked";
// Takes the name of the popup's PopupType.
inline std::string DontAskAgain(std::string_view popup) { return std::string(popup); }

// ---- The tutorial and the swatches
inline constexpr std::string_view kAllTutorialsEnded = "AllTutorials_ended";
inline std::string TutorialStepEnded(std::string_view step) { return std::string(step) + "_ended"; }
inline std::string BumpTutorialEnded(std::string_view node) { return std::string(node) + "BumpTutorialEnded"; }
// String: RRGGBBAA colours joined by ",".
inline std::string ColorHistory(std::string_view drawing) { return std::string(drawing) + "-colorhystory2020"; }

// ---- Engagement services
inline constexpr std::string_view kReviewGooglePlayStoreOpened = "ReviewGooglePlayStoreOpened";
inline constexpr std::string_view kInAppReviewTimesStarted = "InAppReviewTimesStarted";
inline constexpr std::string_view kNotificationsHaveBeenSet = "NotificationsHaveBeenSet";
inline constexpr std::string_view kFbInstalled = "FBInstalled";
inline constexpr std::string_view kAppCrossPromoClicked = "AppCrossPromoClicked";  // String: "," before each id.

}  // namespace coloring::pref
