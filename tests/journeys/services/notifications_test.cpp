// The reminders that the app plans when it is left.
#include <fmt/core.h>

#include "engine/text/localization.h"
#include "foundation/helpers/velkor_tools_general.h"
#include "journeys/journey.h"
#include "support/log_capture.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Leaves the app at a fixed local time and inspects the reminders that have reached the outbox by
// then. Each reminder carries its goal and day in userInfo, from which Days builds one list per
// goal to compare with the expected days. Pausing or going back makes the plan, so a test must
// leave the app before it looks.
constexpr double kDaySeconds = 24 * 3600;

class Reminders : public Journey {
 protected:
  // In a month after which the clocks do not change.
  Reminders() { SetNow("2021-06-01 14:07:09"); }

  void LaunchAndLeave() {
    Launch();
    Wait(2);
    Pause();
  }

  // "DAY59" gives 59: the prefix is cut off and the rest parsed. A missing key or a text without a
  // number throws and fails the test.
  static int DayOf(const Notification& notification) {
    return std::stoi(notification.userInfo.at("notificationAtDay").substr(std::string_view("DAY").size()));
  }

  // The map is walked by rising id, so the comparisons also require that ids rise with the days
  // within a goal.
  std::vector<int> Days(std::string_view goal) const {
    std::vector<int> days;
    for (const auto& [id, notification] : planned) {
      if (notification.userInfo.at("notificationGoal") == goal) days.push_back(DayOf(notification));
    }
    return days;
  }

  // The list must not be empty, as back() is read first. Ending in 20 it gains 21 to 59, so ten
  // days become 49, which with the five for new content make 54.
  static std::vector<int> UntilDay59(std::vector<int> days) {
    while (days.back() < 59) days.push_back(days.back() + 1);
    return days;
  }

  // A reference, so it shows the current plan after every leaving.
  const std::map<int, Notification>& planned = outbox.notifications.planned;
};

TEST_F(Reminders, TheFirstDayPlansFiftyFourAtTheHourOfTheFirstStart) {
  LaunchAndLeave();
  ASSERT_EQ(planned.size(), 54);
  EXPECT_THAT(Days("NewContent"), ElementsAre(2, 4, 7, 12, 18));
  EXPECT_EQ(Days("FinishColoring"), UntilDay59({1, 6, 9, 10, 11, 14, 15, 16, 17, 20}));
  EXPECT_EQ(planned.at(1).contentTitle,
            VelkorToolsGeneral::ConvertUTFCodesInString(Localization::Text("Notification.new.title.surprise")));

  for (const auto& [id, notification] : planned) {
    // Fire times are in microseconds. Day 2 must come 172800 seconds after the first start, within
    // 2 seconds.
    const double seconds = static_cast<double>(notification.fireTime - ParseLocalTime("2021-06-01 14:07:09")) / 1e6;
    EXPECT_NEAR(seconds, DayOf(notification) * kDaySeconds, 2);
    for (const std::string& words : {notification.contentTitle, notification.alertBody}) {
      EXPECT_FALSE(words.empty() || words.starts_with("Notification.") || words.find('\\') != words.npos) << words;
    }
  }
}

TEST_F(Reminders, EachLeavingReplacesThePlanWithWhatIsStillAhead) {
  LaunchAndLeave();
  Resume();
  Tap("PrivacyAccept");
  // Half a day past day 30 makes 31 the first day still ahead, well clear of the hour of planning.
  // The last new content day, 18, is long over.
  SkipHours(30.5 * 24);
  Wait(1);
  Back();
  EXPECT_THAT(Days("NewContent"), IsEmpty());
  EXPECT_EQ(Days("FinishColoring"), UntilDay59({31}));
}

TEST_F(Reminders, OneThatCannotBePlannedIsAnErrorInABetaLog) {
  device.appVersion = "1.53";
  outbox.notifications.refuses = true;
  const LogCapture log;
  LaunchAndLeave();
  EXPECT_THAT(log.Errors(), testing::Contains("ERROR setting notification: The planner is full"));
  EXPECT_THAT(planned, IsEmpty());
}

TEST_F(Reminders, EachKindCanBeSwitchedOff) {
  // The counts are the two parts of the full plan of 54.
  for (const auto& [newPages, finish, count] : {std::tuple{true, false, 5}, {false, true, 49}, {false, false, 0}}) {
    SetRemoteValues(
        fmt::format(R"({{"use_push_notifications_for_new_pages": {}, "use_push_notifications_for_finish": {}}})",
                    newPages, finish));
    LaunchAndLeave();
    EXPECT_EQ(planned.size(), count);
    Quit();
  }
}

TEST_F(Reminders, OpeningOneIsReportedWithItsKindAndDay) {
  LaunchAndLeave();
  Resume();
  // Raises the event by hand in place of the system. The last entry has the highest id and belongs
  // to day 59.
  NotificationService::DidReceiveLocalNotification.Raise(planned.rbegin()->second);
  EXPECT_TRUE(AppEvents().Has("NotificationsClicked", "FinishColoring_AtDay", "DAY59"));
}

}  // namespace
}  // namespace coloring
