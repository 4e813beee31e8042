/*
 * Drives the app through its harness and checks which popup holds the screen, when it lets go and
 * what its buttons set off. Most steps tap or press Back as a user would, while some tests call
 * PopupLayer or PopupManager directly to open popups, offer promotions or show the wait panel. The
 * waits matter: they decide whether a check meets a popup that is still closing or one that is
 * gone.
 */
#include "canvas/drawer_main.h"
#include "foundation/ports/navigator.h"
#include "foundation/remote/remote_settings.h"
#include "harness/steps/canvas.h"
#include "harness/steps/strokes.h"
#include "journeys/journey.h"
#include "ui/popups/popup_manager.h"

namespace coloring {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Popups : public Journey {
 protected:
  static PopupType Open() { return PopupLayer::Get().CurrentlyOpenPopup(); }

  void LaunchAndAccept() {
    Launch();
    Tap("PrivacyAccept");
  }

  // The remote value has to be in place before the launch. The skipped hour takes the run past the
  // time after a first start in which promotions are held back.
  void LaunchWithExitPromotion() {
    SetRemoteValues(R"({"popup_at_app_close": "Review"})");
    LaunchAndAccept();
    SkipHours(1);
  }

  // The half second lets a popup or screen change finish, as a Back pressed too soon after another
  // is ignored.
  void BackAndWait() {
    Back();
    Wait(0.5);
  }
};

TEST_F(Popups, TheConsentPanelHoldsTheAppUntilItIsAcceptedOnce) {
  Launch();
  BackAndWait();
  EXPECT_FALSE(HasAskedToQuit());
  // Tap throws when a button cannot be reached, so the index under the panel takes no touches.
  EXPECT_ANY_THROW(Tap("IndexPages"));
  Tap("PrivacyPolicy");
  EXPECT_THAT(outbox.links.opened, ElementsAre(HasSubstr("privacypolicy.php?utm_source=")));

  Restart();
  Tap("PrivacyAccept");
  Restart();
  EXPECT_FALSE(IsShown("PrivacyAccept"));
}

TEST_F(Popups, TheBackKeyClosesAPopupThenLeavesAScreenThenQuitsButNotInHaste) {
  LaunchAndAccept();
  Tap("IndexMystery");
  BackAndWait();
  EXPECT_EQ(Open(), PopupType::none);
  EXPECT_EQ(Navigator::Get().CurrentScreenName(), ScreenName::Index);

  Tap("IndexPages");
  Back();
  // This second Back comes with no wait between and must be swallowed. Only the third press, on an
  // index at rest, asks to quit.
  Back();
  Wait(0.5);
  EXPECT_EQ(Navigator::Get().ActiveScreen(), ScreenType::index);
  EXPECT_FALSE(HasAskedToQuit());
  BackAndWait();
  EXPECT_TRUE(HasAskedToQuit());
}

TEST_F(Popups, TheFirstBackOnTheIndexQuitsThoughACategoryWasLeftOpenBehindIt) {
  const std::pair<const char*, Action> ways[] = {
      {"back from the gallery", [this] { OpenGallery(*this), Back(); }},
      {"home from a page of a category", [this] { OpenPage(*this, "owl"), GoHomeAndSave(*this); }},
  };
  LaunchAndAccept();
  for (const auto& [way, toTheIndex] : ways) {
    toTheIndex();
    Wait(2.5);
    ASSERT_EQ(Navigator::Get().ActiveScreen(), ScreenType::index) << way;
    BackAndWait();
    EXPECT_TRUE(HasAskedToQuit()) << way;
    // The run that asked to quit ends here, so the next way starts with a new one.
    Restart();
  }
}

TEST_F(Popups, TheExitPromotionQuitsWhenItIsDeclined) {
  LaunchWithExitPromotion();
  BackAndWait();
  ASSERT_EQ(Open(), PopupType::Review);
  EXPECT_FALSE(HasAskedToQuit());
  Tap("No");
  EXPECT_TRUE(HasAskedToQuit());
}

TEST_F(Popups, APromotionThatIsWavedOffForGoodNeverReturns) {
  LaunchWithExitPromotion();
  BackAndWait();
  Tap("DontAsk");
  Restart();
  // With another hour gone, spacing cannot be what keeps the promotion away.
  SkipHours(1);
  BackAndWait();
  EXPECT_EQ(Open(), PopupType::none);
  EXPECT_TRUE(HasAskedToQuit());
}

TEST_F(Popups, PromotionsAreSpacedFromTheFirstStartAndTheLastOneShownUnlessAnInterstitialIntervened) {
  // Several promotions may show in one run, and the separate wait before the first is zero, so
  // only the 120 seconds are at work.
  SetRemoteValues(R"({"popup_at_back_to_index": "Review", "popup_promo_once_per_session": false,
                      "min_seconds_before_first_promoscreen": 0, "min_seconds_between_promoscreens": 120})");
  LaunchAndAccept();
  const auto offers = [this](PromoMoment moment) {
    const bool opened = PopupManager::instance()->handlePromoPopupMoment(moment);
    PopupLayer::Get().CloseAllPopups();
    Wait(0.5);
    return opened;
  };
  // About 100 seconds after the first start is under 120, so nothing opens; 25 more make about
  // 125, and the promotion does. Its showing starts the count again.
  Wait(100);
  EXPECT_FALSE(offers(PromoMoment::BackToCanvas));
  Wait(25);
  EXPECT_TRUE(offers(PromoMoment::BackToCanvas));
  Wait(100);
  EXPECT_FALSE(offers(PromoMoment::BackToCanvas));

  // The closed interstitial opens nothing itself but lifts the spacing: the next offer succeeds
  // only about 101 seconds after the last promotion.
  EXPECT_FALSE(offers(PromoMoment::InterstitialClose));
  EXPECT_TRUE(offers(PromoMoment::BackToCanvas));
  offers(PromoMoment::InterstitialClose);
  // The lift does not outlive the restart, so the new run has to wait out the spacing.
  Restart();
  EXPECT_FALSE(offers(PromoMoment::BackToCanvas));
  Wait(125);
  EXPECT_TRUE(offers(PromoMoment::BackToCanvas));
}

TEST_F(Popups, AnExitThatShowedNoPromotionDoesNotQuitTheAppLater) {
  LaunchAndAccept();
  Tap("IndexPages");
  Back();
  // The hasty Back that is ignored. Had it left a quit pending, closing the popup or resuming
  // below could carry it out.
  Back();
  Wait(0.5);

  Tap("IndexMystery");
  Tap("No");
  Pause();
  Resume();
  Wait(0.5);
  EXPECT_FALSE(HasAskedToQuit());
}

TEST_F(Popups, APopupThatCannotShowIsNotOpenAndItsClosingActionRuns) {
  LaunchAndAccept();
  PopupManager& popups = *PopupManager::instance();
  popups.SetDontAsk(PopupType::Review);
  for (const PopupType type : {PopupType::Review, PopupType::FacebookShareApp_Deprecated}) {
    bool closed = false;
    // The closing action has to run inside this call, as no frame passes before the check; a
    // caller that goes on from it would otherwise be stuck.
    popups.OpenPopup(type, [&] { closed = true; });
    EXPECT_EQ(Open(), PopupType::none);
    EXPECT_TRUE(closed);
  }
}

TEST_F(Popups, EveryPopupThatIsStillInUseHasAPanelThatCanBeClosed) {
  LaunchAndAccept();
  // The loop covers the values below none, so a type added before it is checked here too.
  for (int i = 0; i < static_cast<int>(PopupType::none); ++i) {
    const auto type = static_cast<PopupType>(i);
    // The coloring screen's own panels are not of this layer.
    if (type == PopupType::FacebookShareApp_Deprecated || type == PopupType::ColorPicker ||
        type == PopupType::YesNoQuestion || type == PopupType::ShareFinish) {
      continue;
    }
    PopupLayer::Get().OpenPopup(type);
    Wait(0.3);
    ASSERT_EQ(Open(), type) << NameOf(type);
    Tap("Close");
    EXPECT_EQ(Open(), PopupType::none) << NameOf(type);
  }
}

// What the coloring screen asks has the screen as any popup does, until it has closed: whatever takes touches waits.
TEST_F(Popups, AQuestionOfTheColoringScreenIsTheOpenPopupUntilItHasClosed) {
  LaunchAndAccept();
  OpenBlankPage(*this);
  DrawStroke(*this, Trace(10, {200, 900}, {800, 1300}));
  Tap("Home");
  Wait(0.5);
  ASSERT_THAT(ShownTexts(), Contains("Save your work?"));
  EXPECT_EQ(Open(), PopupType::YesNoQuestion);
  // The question still counts as open while it closes, whereas the Notification below is gone as
  // soon as Back is pressed.
  Back();
  EXPECT_EQ(Open(), PopupType::YesNoQuestion) << "while it closes";
  Wait(0.4);
  EXPECT_EQ(Open(), PopupType::none);

  Tap("Rainbow");
  Wait(0.5);
  EXPECT_EQ(Open(), PopupType::ColorPicker);
  PopupLayer::Get().OpenPopup(PopupType::Notification);
  EXPECT_EQ(Open(), PopupType::Notification) << "a popup of the layer lies on top";
  Back();
  EXPECT_EQ(Open(), PopupType::ColorPicker);
  Back();
  Wait(0.4);
  EXPECT_EQ(Open(), PopupType::none);
  EXPECT_EQ(Navigator::Get().ActiveScreen(), ScreenType::canvas);
}

TEST_F(Popups, AnAppWithoutAnIconEndsTheSpecificPromotionForTheRun) {
  LaunchAndAccept();
  Wait(5);  // A resume fetches only once the start is over.
  const auto isOfferedOnceNamed = [this](const std::string& package) {
    SetRemoteValues(R"({"specific_app_packagename": ")" + package + "\"}");
    Pause();
    SkipHours(24);
    Resume();
    Wait(1);
    // Shows that the new name has arrived, so a refusal is not due to old settings.
    EXPECT_EQ(RemoteSettings::Settings().specific_app_packagename, package);
    return PopupManager::instance()->IsPromoAvailable(PopupType::SpecificApp);
  };
  EXPECT_TRUE(isOfferedOnceNamed("org.example.paint"));
  EXPECT_FALSE(isOfferedOnceNamed("org.example.unknown"));
  // Refused only because the unknown package came before it in the same run.
  EXPECT_FALSE(isOfferedOnceNamed("org.example.puzzle"));
}

TEST_F(Popups, OpeningAnotherClosesTheFirstAndOnlyConfirmingRunsTheAction) {
  LaunchAndAccept();
  std::vector<std::string> story;
  const auto tell = [&](const char* what) -> Action { return [&story, what] { story.emplace_back(what); }; };
  // The second argument runs on closing, the third on confirming, and confirming comes first.
  // Opening the second question closes the first unconfirmed, so "cleared" is missing from the
  // story.
  PopupLayer::Get().OpenPopup(PopupType::ClearDrawing, tell("clear closed"), tell("cleared"));
  PopupLayer::Get().OpenPopup(PopupType::DeleteDrawingFromGallery, tell("delete closed"), tell("deleted"));
  Wait(0.5);
  Tap("Yes");
  EXPECT_THAT(story, ElementsAre("clear closed", "deleted", "delete closed"));
}

TEST_F(Popups, TheWaitPanelLingersAsLongAgainAsItWasUp) {
  LaunchAndAccept();
  PopupLayer::Get().ShowWait(true);
  Wait(2);
  PopupLayer::Get().ShowWait(false);
  // Up for 2 seconds, the panel lingers about 2 more: still there after 2.2, gone by 2.4.
  Wait(2.2);
  EXPECT_TRUE(IsShown("WaitPanel"));
  Wait(0.2);
  EXPECT_FALSE(IsShown("WaitPanel"));
}

// As when a save is followed by a share: the close that the first asked for must not end the second's wait.
TEST_F(Popups, AWaitPanelOpenedAgainHoldsTheTouchesUntilItsOwnWorkIsDone) {
  LaunchAndAccept();
  PopupLayer& popups = PopupLayer::Get();
  popups.ShowWait(true);
  Wait(2);
  popups.ShowWait(false);
  Wait(1);
  popups.ShowWait(true);
  // Long enough to pass the moment at which the first close, asked for a second earlier, would
  // have taken the panel away.
  Wait(2);
  EXPECT_TRUE(IsShown("WaitPanel"));
  EXPECT_ANY_THROW(Tap("IndexPages"));

  popups.ShowWait(false);
  // The lingering is measured from the second opening, so 2.4 seconds are enough although the
  // panel first appeared 5 seconds before.
  Wait(2.4);
  EXPECT_FALSE(IsShown("WaitPanel"));
  EXPECT_NO_THROW(Tap("IndexPages"));
}

TEST_F(Popups, TheLanguageButtonTranslatesWhatIsShown) {
  device.language = "pt-BR";
  LaunchAndAccept();
  EXPECT_THAT(ShownTexts(), Contains("Escolha um desenho"));
  Tap("IndexLanguage");
  EXPECT_THAT(ShownTexts(), Contains("Wähle ein Bild"));
}

}  // namespace
}  // namespace coloring
