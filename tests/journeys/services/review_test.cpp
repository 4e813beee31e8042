// When the store's review dialog is asked for, and the way to the store page.
#include "canvas/ports/review_prompt.h"
#include "foundation/settings/settings_theme.h"
#include "harness/steps/start_up.h"
#include "journeys/canvas_journey.h"
#include "platform/review_client.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Replaces the store's review client with one that answers at once and counts launches, then
// checks when the app asks for a review. NewSession quits, sets the values and connects the client
// between the start and the first frame. What the app remembers carries over between sessions of
// one test, so their order matters.
class CountingReviewClient : public ReviewClient {
 public:
  bool fails = false;
  int launches = 0;

  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) override {
    onAnswer(fails ? std::nullopt : std::optional(ReviewInfo()));
  }
  void LaunchReviewFlow(const ReviewInfo& /*info*/, Action onOver) override {
    ++launches;
    onOver();
  }
};

class Review : public CanvasJourney {
 protected:
  // The client member is destroyed before the base class, so the app has to quit while the client
  // still exists.
  ~Review() override { Quit(); }

  // Before the first frame, in which the app takes its client.
  void NewSession(std::string_view remoteValues = "{}") {
    Quit();
    SetRemoteValues(remoteValues);
    Start();
    ReviewClient::Connect(client);
    WaitUntilStarted(*this);
  }

  bool AsksAtTheFinish() {
    // The counter runs on over all sessions of a test, so only its growth tells whether this call
    // asked.
    const int before = client.launches;
    ReviewPrompt::Get().TryInAppReview(InAppReviewMoment::FinishScreen, 0, ScreenName::Unknown);
    Wait(1.2);
    return client.launches > before;
  }

  CountingReviewClient client;
};

TEST_F(Review, ItIsAskedForAfterTwoMinutesOfColoringAndAtTheFinishButNotOnceThePageIsLeft) {
  NewSession();
  OpenPage(*this, "lotus");
  GoHomeAndSave(*this);
  // The page was left before its two minutes were up, so the waiting request must lapse.
  Wait(122);
  EXPECT_EQ(client.launches, 0);

  OpenPage(*this, "lotus");
  regions = Regions();
  Fill(1, kCherry);
  // Opening the page has already set a request waiting for its two minutes, and it blocks this
  // one. It comes by itself at the next wait, and finishing the page then brings the second
  // launch.
  EXPECT_FALSE(AsksAtTheFinish()) << "One request is waiting already";
  Wait(122);
  EXPECT_EQ(client.launches, 1);
  Tap("Ok");
  Wait(1.5);
  EXPECT_EQ(client.launches, 2);
}

TEST_F(Review, ThreeTriesAreAllEvenIfOneFailed) {
  NewSession();
  // The failed request uses up a try without a launch. Two that succeed follow, the second in a
  // new session, and the fourth call gets nothing, so the limit holds across sessions.
  client.fails = true;
  EXPECT_FALSE(AsksAtTheFinish());
  client.fails = false;
  EXPECT_TRUE(AsksAtTheFinish());
  NewSession();
  EXPECT_TRUE(AsksAtTheFinish());
  EXPECT_FALSE(AsksAtTheFinish());
}

TEST_F(Review, TheRemoteValuesChooseTheSessionAndTheMoment) {
  // The order matters: the first two entries have the same values, but only the second is run in
  // session two. A session of -1 turns asking off, another moment keeps the finish screen quiet,
  // and a leading blank is ignored.
  const std::pair<const char*, bool> sessions[] = {{R"({"inapp_review_enablefromsession": 2})", false},
                                                   {R"({"inapp_review_enablefromsession": 2})", true},
                                                   {R"({"inapp_review_enablefromsession": -1})", false},
                                                   {R"({"inapp_review_moment": "whiledrawing"})", false},
                                                   {R"({"inapp_review_moment": " FinishScreen"})", true}};
  for (const auto& [values, asks] : sessions) {
    NewSession(values);
    EXPECT_EQ(AsksAtTheFinish(), asks) << values;
  }
}

TEST_F(Review, TheStarAsksFirstOrOpensTheStoreAtOnceAndThenStaysAway) {
  NewSession();
  TapOnIndex(*this, "IndexReview");
  EXPECT_TRUE(IsShown("ReviewClean"));
  EXPECT_THAT(outbox.links.opened, IsEmpty());

  NewSession(R"({"reviewDirectOpen": true})");
  TapOnIndex(*this, "IndexReview");
  EXPECT_THAT(outbox.links.opened, ElementsAre(SettingsTheme::AppMarketUrl()));
  // The direct opening is remembered, so the star is gone in the next session even without the
  // remote value.
  NewSession();
  EXPECT_FALSE(IsShown("IndexReview"));
}

}  // namespace
}  // namespace coloring
