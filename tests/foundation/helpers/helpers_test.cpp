/*
 * Checks the helpers for dates, devices, layout, text, arrays and object copies by what they
 * return. Tests that depend on local time use CentralEurope, which pins the time zone for one test
 * and then puts the old one back. The Helpers tests run on the platform fixture, whose clock,
 * screen and device values they read or set before asking a helper. The plain tests need neither
 * and call the code directly.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "foundation/helpers/array_extensions.h"
#include "foundation/helpers/deep_copy.h"
#include "foundation/helpers/velkor_tools_general.h"
#include "foundation/helpers/velkors_date_time.h"
#include "foundation/helpers/velkors_device_info.h"
#include "foundation/helpers/velkors_transform_helper.h"
#include "support/log_capture.h"
#include "support/matchers.h"
#include "support/platform_test.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using Helpers = PlatformTest;

// An hour east of Greenwich, and two in summer.
class CentralEurope : public testing::Test {
 protected:
  // POSIX counts zone offsets westward, so -1 means an hour ahead of Greenwich. Summer time runs
  // from the last Sunday of March to the last of October.
  CentralEurope() { UseZone("CET-1CEST,M3.5.0,M10.5.0/3"); }
  ~CentralEurope() override { UseZone(_before); }

 private:
  static void UseZone(const std::optional<std::string>& zone) {
    // Where no zone was set before, the variable must go altogether, as an empty TZ is not the
    // same as none. tzset() makes the C library take up the change.
    zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  // Initialised before the constructor's body changes the zone, and kept as a copy because setenv
  // may invalidate what getenv returned.
  std::optional<std::string> _before = getenv("TZ") ? std::optional<std::string>(getenv("TZ")) : std::nullopt;
};

TEST_F(CentralEurope, LocalTimesAreStoredAsUniversalTicks) {
  const DateTime winter(2021, 1, 1, 1), summer(2021, 7, 1, 2);
  // 01:00 in winter and 02:00 in summer are both midnight in Greenwich; the 0.9 seconds are cut
  // off, not rounded.
  EXPECT_EQ(VelkorsDateTime::ConvertToUnixTimestamp(winter.AddSeconds(0.9)), 1609459200);
  EXPECT_EQ(VelkorsDateTime::ConvertToUnixTimestamp(summer), 1625097600);
  // Ticks are 100 nanoseconds of universal time since the year 1. Adding INT64_MIN sets the top
  // bit, which marks a local time.
  EXPECT_EQ(winter.ToBinary(), INT64_MIN + 637450560000000000);
  for (const DateTime time : {winter, summer.AddSeconds(0.25), DateTime::MinValue()}) {
    // MinValue is the hard one: an hour ahead of Greenwich, its universal time lies before tick
    // zero.
    EXPECT_EQ(DateTime::FromBinary(time.ToBinary()), time);
  }
  // 7 << 59 is about 4.04e18 ticks, beyond the 3.16e18 at which the year 9999 ends.
  EXPECT_EQ(DateTime::FromBinary(INT64_MIN + (std::int64_t{7} << 59)), std::nullopt);
}

TEST(DateTime, IsFormattedAndParsedByPattern) {
  const DateTime time(2020, 2, 28, 23, 7, 9);
  EXPECT_EQ(time.ToString(), "02/28/2020 23:07:09");
  EXPECT_EQ(time.AddDays(2).ToString("dddd d MMM, MMMM yy_M"), "Sunday 1 Mar, March 20_3");
  EXPECT_EQ(DateTime::ParseExact("2020-02-28 23:07:09", "yyyy-MM-dd HH:mm:ss"), time);
  // Neither a day missing from the calendar, a short field, padding, another separator, trailing
  // text nor the year zero may pass.
  for (const char* text : {"2021-02-29", "2021-2-28", " 021-02-28", "2021/02/28", "2021-02-28 ", "0000-01-01"}) {
    EXPECT_EQ(DateTime::ParseExact(text, "yyyy-MM-dd"), std::nullopt) << text;
  }
}

TEST_F(Helpers, DurationsAndCompactDates) {
  EXPECT_EQ(VelkorsDateTime::TimeToString(307.9f), "05:07");
  EXPECT_EQ(VelkorsDateTime::TimeToString(3600), "1:00:00");
  // Whole days are dropped: 90307 seconds are 25:05:07, which leaves 1:05:07.
  EXPECT_EQ(VelkorsDateTime::TimeToString(90307), "1:05:07");
  const DateTime now = DateTime::Now();
  EXPECT_EQ(VelkorsDateTime::GetDifferenceInSeconds(now.AddSeconds(1.9), now), 1);
  EXPECT_EQ(VelkorsDateTime::GetDifferenceInSeconds(now, now.AddSeconds(5)), 0);
  // Text that cannot be parsed yields the current time. Equality with now holds because the
  // fixture's clock stands still between the calls.
  EXPECT_EQ(VelkorsDateTime::StringToDateTimePrefs("yesterday"), now);
  EXPECT_EQ(VelkorsDateTime::GetFormattedCurrentDate(), 20210305);
  EXPECT_EQ(VelkorsDateTime::ReplaceYear8StringDate("20210305", "2025"), "20250305");

  const LogCapture log;
  EXPECT_EQ(VelkorsDateTime::Convert8DateStringIntoDateTime("20210305"), now.Date());
  EXPECT_EQ(VelkorsDateTime::Convert8DateStringIntoDateTime("2021030"), DateTime::MinValue());
  EXPECT_EQ(VelkorsDateTime::Convert8DateStringIntoDateTime("20210230"), DateTime::MinValue());
  EXPECT_EQ(VelkorsDateTime::GetMonthFrom8StringDate("2021xx05"), -1);
  // Fields are read independently, so the day is found although the month is not a number.
  EXPECT_EQ(VelkorsDateTime::GetDayFrom8StringDate("2021xx05"), 5);
  EXPECT_THAT(log.Lines(), ElementsAre(StartsWith("Date conversion error: "), StartsWith("Date conversion error: ")));
}

TEST_F(Helpers, DevicesAreClassedByScreenAndAge) {
  using enum VelkorsDeviceInfo::ScreenSize;
  const struct {
    glm::ivec2 screen;
    float density;
    int sdk;
    float dpi;
    VelkorsDeviceInfo::ScreenSize size;
    bool isBad;
  } devices[] = {
      {{1080, 1900}, 400, 24, 400, LARGE, false}, {{1080, 1899}, 24.9f, 23, 160, MEDIUM, true},
      {{700, 1280}, 1000, 0, 1000, SMALL, false}, {{699, 1000}, 1000.5f, 30, 160, MEDIUM, true},
      {{1200, 999}, 25, 30, 25, SMALL, false},
  };
  // The rows sit on both sides of the limits. Densities of 25 and 1000 are believed, while 24.9
  // and 1000.5 give 160. SDK 23 makes a device bad and 24 does not, nor does 0; a width of 699
  // does and 700 does not.
  for (const auto& expected : devices) {
    SCOPED_TRACE(expected.density);
    screenSize = expected.screen;
    device.density = expected.density;
    device.sdkLevel = expected.sdk;
    Restart();
    EXPECT_EQ(VelkorsDeviceInfo::DPI(), expected.dpi);
    EXPECT_EQ(VelkorsDeviceInfo::DeviceScreenSize(), expected.size);
    EXPECT_EQ(VelkorsDeviceInfo::IsBadDevice(), expected.isBad);
    // The verdict is kept for the run. The second device shows it: bad for its SDK 23 alone, it
    // stays bad at 30 until the next Restart().
    device.sdkLevel = 30;
    EXPECT_EQ(VelkorsDeviceInfo::IsBadDevice(), expected.isBad);
  }
}

TEST_F(Helpers, PlacesAreMeasuredAsFractionsOfAZoomedParent) {
  using Helper = VelkorsTransformHelper;
  Node& parent = Scene::Root().AddChild("Parent", Placement::At(anchor::kBottomLeft, {300, 500}, {100, 200}));
  parent.SetScale({2, 2});
  Node& child = parent.AddChild("Child", Placement::At(anchor::kBottomLeft, {25, 150}, {10, 40}));

  EXPECT_THAT(Helper::GetRelativePositionOfTransformInATransform(parent, child), IsNear(glm::vec2(0.25f, 0.75f)));
  EXPECT_THAT(Helper::GetChildPositionBasedOnRelativePositionWithinAParentTransform(parent, {0.25f, 0.75f}),
              IsNear(child.Position()));
  EXPECT_THAT(Helper::GetRelativeSizeOfTransformInATransform(parent, child, {2, 2}), IsNear(glm::vec2(0.1f, 0.2f)));
  // Zoomed twice, the parent covers {200, 300} to {400, 700}, and its edge counts as inside.
  EXPECT_TRUE(Helper::IsPositionWithinBoundariesParentTransform(parent, {400, 300}));
  EXPECT_FALSE(Helper::IsPositionWithinBoundariesParentTransform(parent, {400.1f, 300}));

  child.SetPlacement(Placement::Fill());
  Helper::SetLeft(child, 1);
  Helper::SetBottom(child, 2);
  Helper::SetRight(child, 3);
  Helper::SetTop(child, 4);
  // The insets are in the parent's units, so the zoom doubles them: left 200 + 2, bottom 300 + 4,
  // right 400 - 6, top 700 - 8.
  EXPECT_THAT(child.WorldBounds(), IsNear(Rect{{202, 304}, {394, 692}}));
}

TEST(VelkorToolsGeneral, TurnsOnlyWholeUpperCaseEscapesIntoCharacters) {
  EXPECT_EQ(VelkorToolsGeneral::ConvertUTFCodesInString(R"(a\U0001F600\u000020AC\u000000E9\U00000041)"), "a😀€éA");
  // Lower-case digits, seven digits, a value above 10FFFF and a lone surrogate: each stays in the
  // text as it was.
  for (const char* text : {R"(\u0001f600)", R"(\U0001F60)", R"(\U00110000)", R"(\U0000D800)"}) {
    EXPECT_EQ(VelkorToolsGeneral::ConvertUTFCodesInString(text), text);
  }
}

TEST(ArrayExtensions, WalksDimensionZeroFastest) {
  struct Array {
    std::vector<int> lengths;
  };
  std::string visited;
  // The second array has a dimension of length zero, so it must add no visit.
  for (const Array& array : {Array{{2, 3}}, Array{{2, 0}}}) {
    ArrayExtensions::ForEach(array,
                             [&](const Array&, const auto& at) { visited += fmt::format("{}{} ", at[0], at[1]); });
  }
  EXPECT_EQ(visited, "00 10 01 11 02 12 ");
}

struct Link : DeepCopyable {
  // A shallow copy: next still points at the original's links until CopyFields has passed it
  // through the copier.
  std::shared_ptr<DeepCopyable> CloneMethod() const override { return std::make_shared<Link>(*this); }
  void CopyFields(DeepCopier& copy) override { copy(name, onTap, next); }

  std::string name = "link";
  std::function<void()> onTap = [] {};
  std::vector<std::shared_ptr<Link>> next;
};

TEST(DeepCopy, KeepsSharingAndCyclesButDropsCallables) {
  const auto original = std::make_shared<Link>(), shared = std::make_shared<Link>();
  original->next = {shared, shared, original, nullptr};

  const auto copy = Extensions::Copy(original);
  EXPECT_NE(copy, original);
  EXPECT_NE(copy->next[0], shared);
  // The link listed twice is copied once, and the entry that led back to the original leads to the
  // copy.
  EXPECT_THAT(copy->next, ElementsAre(copy->next[0], copy->next[0], copy, nullptr));
  EXPECT_EQ(copy->next[0]->name, "link");
  EXPECT_TRUE(original->onTap && !copy->onTap);
  // Each object holds itself through next, so without this neither would ever be freed.
  original->next.clear();
  copy->next.clear();
}

}  // namespace
}  // namespace coloring
