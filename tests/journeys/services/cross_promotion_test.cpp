// The popup with the maker's other apps.
#include <fmt/core.h>

#include "engine/scene/node.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/settings/settings_theme.h"
#include "harness/steps/catalogue.h"
#include "journeys/journey.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Opens the popup of other apps from the index under different remote values and checks whether it
// features one app or shows the row of six. Visited apps are remembered in a preference across
// launches, so the order of launches and taps within a test decides what comes next. The opened
// links are collected in the outbox and show which app a tap led to.
class CrossPromotion : public Journey {
 protected:
  void LaunchAndShow(std::string_view mode, std::string_view featured) {
    Quit();
    SetRemoteValues(fmt::format(R"({{"popup_at_back_from_opened_ad": "OtherApps", "popup_otherapps_mode": "{}",
                                     "popup_otherapp_singleapp": "{}"}})",
                                mode, featured));
    Launch();
    TapOnIndex(*this, "IndexMoreApps");
  }

  // Gives 0 while the row is hidden, which is how the tests tell a single featured app from the
  // row.
  static std::size_t AppsInRow() { return IsShown("MultipleApps") ? ShownNode("MultipleApps").ChildCount() : 0; }
};

TEST_F(CrossPromotion, AFeaturedAppGivesWayToTheRowOnceVisitedAndIsNotFeaturedAgain) {
  LaunchAndShow("single", "org.example.music");
  EXPECT_EQ(AppsInRow(), 0);
  Tap("GetApp");
  EXPECT_FALSE(PopupLayer::Get().IsPopupOpen());

  TapOnIndex(*this, "IndexMoreApps");
  EXPECT_FALSE(IsShown("GetApp"));
  ASSERT_EQ(AppsInRow(), 6);
  // The fifth child is the music app again, as the two equal links prove.
  Tap(ShownNode("MultipleApps").Children()[4]->WorldBounds().Center());
  const std::string link = fmt::format("market://details?id=org.example.music&referrer=utm_source%3DCrossPromo_{}",
                                       SettingsTheme::PackageName());
  EXPECT_THAT(outbox.links.opened, ElementsAre(link, link));
  // Two visits leave a single entry, and each entry is preceded by a comma.
  EXPECT_EQ(Preferences::Get().GetString("AppCrossPromoClicked"), ",org.example.music");

  // Six apps less the visited one leave five. Each launch features another of them, and after the
  // fifth there is none left to feature, so the row returns.
  for (int others = 0; others < 5; ++others) {
    LaunchAndShow("single", "org.example.music");
    Tap("GetApp");
    EXPECT_NE(outbox.links.opened.back(), link);
  }
  LaunchAndShow("single", "org.example.music");
  EXPECT_EQ(AppsInRow(), 6) << "All have been visited";
}

TEST_F(CrossPromotion, AnAppIsClickedOnlyByItsWholeId) {
  Launch();
  // One stored id begins with the featured one and the other is a beginning of it. A plain text
  // search would find org.example.paint inside org.example.paintpro and wrongly take it as
  // visited.
  Preferences::Get().SetString("AppCrossPromoClicked", ",org.example.paintpro,org.example.p");
  LaunchAndShow("single", "org.example.paint");
  Tap("GetApp");
  EXPECT_THAT(outbox.links.opened, ElementsAre(HasSubstr("id=org.example.paint&")));
  EXPECT_EQ(Preferences::Get().GetString("AppCrossPromoClicked"),
            ",org.example.paintpro,org.example.p,org.example.paint");
}

TEST_F(CrossPromotion, TheRowStandsInForAnUnlistedAppAndAnUnknownMode) {
  // The first pair has a valid mode but an app that is not in the list, the second a listed app
  // but an unknown mode.
  for (const auto& [mode, featured] : {std::pair{"single", "org.example.unlisted"}, {"other", "org.example.music"}}) {
    LaunchAndShow(mode, featured);
    EXPECT_EQ(AppsInRow(), 6) << mode;
    EXPECT_FALSE(IsShown("GetApp")) << mode;
  }
}

TEST_F(CrossPromotion, WhatIsNoPackageIdNeverReachesALink) {
  LaunchAndShow("single", "org.example.music&stolen=1");
  Tap("GetApp");
  // Exactly one link is expected, so the button must still lead to an app, with nothing of the
  // refused text in the link.
  EXPECT_THAT(outbox.links.opened, ElementsAre(Not(HasSubstr("stolen"))));
}

}  // namespace
}  // namespace coloring
