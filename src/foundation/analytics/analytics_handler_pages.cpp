// The part of AnalyticsHandler that follows the pages being coloured: their start, their finish and the milestones.
#include <array>
#include <cmath>
#include <span>

#include "engine/core/clock.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/analytics/backends.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

using analytics::Backends;
using analytics::Or;
using analytics::YesOrNo;

// Shares its text with the defaults of UserColoringInformation, so the name test in
// FinishedPaintingColoringPage recognises a page that was never described by
// ResetUserColoringActions.
constexpr std::string_view kUnknown = UserColoringInformation::kUnknown;

// A counter value and the event that is logged when the counter arrives at exactly that value. The
// order of rows does not matter to LogMilestone.
struct Milestone {
  int count;
  LogType event;
};

// Matched against the total of pages started, which StartedPaintingNewColoringPage has already
// raised for the current page.
constexpr auto kPageStarts = std::to_array<Milestone>({
    {1, LogType::S1ColoringPagesStart},
    {3, LogType::S3ColoringPagesStart},
    {5, LogType::S5ColoringPagesStart},
    {8, LogType::S8ColoringPagesStart},
    {15, LogType::S15ColoringPagesStart},
    {30, LogType::S30ColoringPagesStart},
});
constexpr auto kStamps = std::to_array<Milestone>({
    {1, LogType::S1StampsCreated},
    {5, LogType::S5StampsCreated},
    {15, LogType::S10StampsCreated},  // Not at 10, whatever its name says: the figures so far were counted this way.
    {25, LogType::S25StampsCreated},
    {50, LogType::S50StampsCreated},
    {100, LogType::S100StampsCreated},
});
constexpr auto kBlankPages = std::to_array<Milestone>({
    {1, LogType::S1BlankPagesCreated},
    {10, LogType::S10BlankPagesCreated},
    {25, LogType::S25BlankPagesCreated},
});
constexpr auto kMysteryPages = std::to_array<Milestone>({
    {1, LogType::S1MysterysCreated},
    {10, LogType::S10MysterysCreated},
    {25, LogType::S25MysterysCreated},
});

// Older installs have not counted from their beginning.
constexpr int kFirstBuildCountingStamps = 46;
// Shared by blank pages and mystery pages. An install that began at build 46 therefore logs stamp
// milestones but none for these two kinds.
constexpr int kFirstBuildCountingPageKinds = 47;

// Compares for equality, so a milestone is logged in passing and not made up for later: with
// kPageStarts, 3 logs S3ColoringPagesStart and 4 logs nothing. Callers must raise their counters
// one at a time, because a jump from 4 to 6 would pass over the milestone at 5.
void LogMilestone(std::span<const Milestone> milestones, int count) {
  for (const Milestone& milestone : milestones) {
    if (milestone.count == count) AnalyticsHandler::LogDefaultActivityEvent(milestone.event);
  }
}

// Raises the stored counter for every install, but logs milestones only where the first installed
// build already counted. For an older install the total starts too low, and its milestones would
// be reported too late.
void Count(std::string_view key, std::span<const Milestone> milestones, int firstCountingBuild) {
  const int count = Preferences::Get().GetInt(key) + 1;
  Preferences::Get().SetInt(key, count);
  if (AppSettings::BuildVersionFirstInstall() >= firstCountingBuild) LogMilestone(milestones, count);
}

// An empty scenario setting is sent as a dash, so the parameter has a visible value in every event
// that carries it.
AnalyticsParameter CategoryScenario() {
  return {"CategoryScenario", Or(RemoteSettings::Settings().combinedCategoryScenarios, "-")};
}

// Sends one finish to each backend that is available. The parameters built up front are common to
// both; the app backend gets a short list, the social one also gets the details of tool use. The
// finished total is read here, so the caller must have raised it beforehand.
void LogPageFinish(std::string_view event, const UserColoringInformation& usage) {
  const int finished = AppSettings::TotalColoringPagesFinished();
  // Whole seconds, rounded down: a page started at 12.5 and saved at 75.25 took 62.75 seconds and
  // is sent as 62. StartTime must come from the same clock.
  const auto seconds = static_cast<std::int64_t>(std::floor(static_cast<float>(Clock::RealTime()) - usage.StartTime));
  const AnalyticsParameter type{"ColoringType", usage.ColoringType};
  const AnalyticsParameter name{"ColoringName", usage.ColoringName};
  const AnalyticsParameter isNew{"NewPainting", YesOrNo(usage.NewPainting)};
  const AnalyticsParameter text{"UsedText", YesOrNo(usage.UsedTextTool)};
  const AnalyticsParameter stamps{"UsedStamps", YesOrNo(usage.UsedStampTool)};
  const AnalyticsParameter lines{"UsedLineTool", YesOrNo(usage.UsedLineTool)};

  if (AppAnalytics* app = Backends::App()) {
    app->LogEvent(event, {analytics::SessionNr(),
                          analytics::FirstBuild(),
                          type,
                          name,
                          {"TimeSpent", seconds},
                          isNew,
                          text,
                          stamps,
                          lines,
                          {"TotalColoringPagesFinished", finished}});
  }
  if (SocialAnalytics* social = Backends::Social()) {
    AnalyticsParameters parameters{
        analytics::FirstBuild(),
        type,
        name,
        analytics::SessionNr(),
        isNew,
        {"Time", seconds},
        text,
        stamps,
        lines,
        {"ZoomUsed", YesOrNo(usage.UsedZoom)},
        {"CustomColorCreated", YesOrNo(usage.CreatedCustomColor)},
        {"GradientChanged", YesOrNo(usage.ChangedGradient)},
        {"TotalColoringPagesFinised", finished},
        {"FillAreasCreated", usage.FillAreasCreated},
        CategoryScenario(),
        {"UsedEyeDropper", YesOrNo(usage.UsedEyeDropper)},
        {"UsedFinishBtn", YesOrNo(usage.UsedFinishBtn)},
        {"UsedHomeBtn", YesOrNo(usage.UsedHomeBtn)},
        {"UsedBackBtn", YesOrNo(usage.UsedBackBtnNormalColoring)},
        {"StampScenario", RemoteSettings::Settings().active_stamp_scenario},
        {"StampsAdded", usage.NumberOfStampsAdded},
    };
    social->LogEvent(event, parameters);
    // The level is added only after the first event has gone out, so that event does not carry it.
    // The second one repeats all the parameters and uses the finished total as the level.
    parameters.push_back({"fb_level", finished});
    social->LogEvent("fb_mobile_level_achieved", parameters);
  }
}

}  // namespace

// Replaces the whole record, so each field not named here falls back to its default: tool flags to
// false, counts to zero. AlreadyFinishedBefore is cleared too, which makes the next save count as
// a first finish. Anything noted about the new page, NewPainting included, has to be set after
// this call.
void AnalyticsHandler::ResetUserColoringActions(std::string_view coloringName, std::string_view coloringType,
                                                float startTime) {
  *_usage = {
      .ColoringName = std::string(coloringName), .ColoringType = std::string(coloringType), .StartTime = startTime};
}

void AnalyticsHandler::StartedPaintingNewColoringPage(std::string_view coloringType, std::string_view coloringName,
                                                      std::string_view categoryName) {
  // Counted before the mode is looked at, so the total stays right while analytics is off. A
  // milestone reached during that time is not logged afterwards.
  const int started = AppSettings::TotalColoringPagesStarted() + 1;
  AppSettings::SetTotalColoringPagesStarted(started);
  LogAction(action_category::kFlow, "Start new Coloringpage " + std::string(coloringType));
  if (Mode() == AnalyticMode::Off) return;

  constexpr std::string_view kEvent = "StartedNewColoringPage";
  if (AppAnalytics* app = Backends::App()) {
    app->LogEvent(kEvent, {analytics::SessionNr(),
                           analytics::FirstBuild(),
                           {"ColoringPage", std::string(coloringName)},
                           {"ColoringType", std::string(coloringType)}});
  }
  if (SocialAnalytics* social = Backends::Social()) {
    // Unlike the app backend above, this one gets a readable placeholder for an empty name, type
    // or category.
    social->LogEvent(kEvent, {analytics::FirstBuildAsText(),
                              analytics::SessionNr(),
                              {"ColoringPage", Or(coloringName, kUnknown)},
                              {"ColoringType", Or(coloringType, kUnknown)},
                              {"TotalColoringPagesStarted", started},
                              {"Category", Or(categoryName, kUnknown)},
                              CategoryScenario()});
  }
  LogMilestone(kPageStarts, started);
}

// Runs at every save of a page, not just the first. With 4 pages finished, the first save raises
// the total to 5 and sends FinishedColoringPage; a second save of the same page sends
// FinishedColoringPageAgain, still with 5.
void AnalyticsHandler::FinishedPaintingColoringPage() {
  LogAction(action_category::kFlow, "Saved Coloringpage ");
  // Without a described page there is nothing to attribute the finish to, so neither the total nor
  // the flag changes.
  if (_usage->ColoringName == kUnknown) return;

  // Reads the old flag and sets it in one step. This happens even with analytics off, since the
  // total below depends on it.
  const bool isAgain = std::exchange(_usage->AlreadyFinishedBefore, true);
  if (!isAgain) AppSettings::SetTotalColoringPagesFinished(AppSettings::TotalColoringPagesFinished() + 1);
  if (Mode() == AnalyticMode::Off) return;
  LogPageFinish(isAgain ? "FinishedColoringPageAgain" : "FinishedColoringPage", *_usage);
}

// Keeps two counts: one for the open page, sent when it is saved and cleared by
// ResetUserColoringActions, and one in the preferences that runs on across pages and drives the
// milestones.
void AnalyticsHandler::IncreaseStampsUsed() {
  ++_usage->NumberOfStampsAdded;
  Count(pref::kNumberOfStampsCreated, kStamps, kFirstBuildCountingStamps);
}

void AnalyticsHandler::IncreaseBlankPagesUsed() {
  Count(pref::kNumberOfBlankPagesCreated, kBlankPages, kFirstBuildCountingPageKinds);
}

void AnalyticsHandler::IncreaseMysteryPagesUsed() {
  Count(pref::kNumberOfMysteryPagesCreated, kMysteryPages, kFirstBuildCountingPageKinds);
}

}  // namespace coloring
