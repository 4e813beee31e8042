/*
 * Runs the remote configuration against a local server and follows values from the fetch through
 * activation to a later run. A fetch works in the background, but its result counts once a frame
 * has delivered it, and fetched values stay aside until ActivateFetched. Open stands for a new
 * start: it replaces the object but keeps the files, so activated values have to come back from
 * disk.
 */
#include <gmock/gmock.h>

#include "platform/desktop/desktop_remote_config.h"
#include "platform/loopback_server.h"
#include "support/platform_test.h"

namespace coloring {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RemoteConfigTest : public PlatformTest {
 protected:
  RemoteConfigTest() { Open(server.Url()); }

  // As a new run would.
  void Open(const std::string& source, DownloadLimits limits = {}) {
    // The old object goes first, so that nothing of its fetch can be added to the completions
    // after they are cleared.
    remote.reset();
    completions.Clear();
    remote.emplace(DesktopRemoteConfig::Config{source, limits}, files, completions);
  }

  FetchInfo Fetch(double cacheAgeSeconds = 0) {
    remote->Fetch(cacheAgeSeconds);
    // Waits for the background work alone. The status must still be pending here, because the
    // result is handed over by the frames that follow.
    remote->WaitForFetch();
    EXPECT_EQ(remote->LastFetch()->status, FetchStatus::Pending) << "A fetch ends between frames only";
    RunFrames();
    return *remote->LastFetch();
  }

  void Activate(const std::string& json) {
    server.Answer(200, json);
    // A failed assertion leaves just this helper, so the values are not activated but the test
    // carries on.
    ASSERT_EQ(Fetch().status, FetchStatus::Success);
    remote->ActivateFetched();
  }

  // Declared before remote and so destroyed after it. The server's thread reads until its client
  // hangs up, so joining it while a fetch was still open could block.
  LoopbackServer server;
  std::optional<DesktopRemoteConfig> remote;
};

TEST_F(RemoteConfigTest, FetchedValuesCountOnceActivatedAndThenInLaterRunsToo) {
  EXPECT_FALSE(remote->LastFetch());
  Activate(R"({"zoom": 9, "old": true})");

  server.Answer(200, R"({"zoom": 5})");
  ASSERT_EQ(Fetch().status, FetchStatus::Success);
  // The fetched 5 is waiting, and the activated 9 still counts.
  EXPECT_EQ(remote->GetInteger("zoom"), 9);

  remote->ActivateFetched();
  Open(server.Url());
  // "old" is missing from the second answer and so must be gone: activation replaces the values
  // instead of merging them.
  EXPECT_THAT(remote->Keys(), ElementsAre("zoom"));
  EXPECT_EQ(remote->GetInteger("zoom"), 5);
}

TEST_F(RemoteConfigTest, ReadsTextAsAnyTypeButNeverInventsAValue) {
  // The big number is 2^53 + 1, which a double cannot hold, so it must not pass through one. The
  // huge one does not fit 64 bits and keeps its key but gives no integer. Lists, objects and null
  // do not become values at all.
  Activate(R"({"big": 9007199254740993, "digits": "-12", "half": 0.5, "yes": true, "no": "FALSE", "word": "12 pears",
               "huge": 99999999999999999999, "list": [1], "object": {}, "nothing": null})");
  EXPECT_THAT(remote->Keys(), ElementsAre("big", "digits", "half", "huge", "no", "word", "yes"));
  EXPECT_EQ(remote->GetInteger("big"), 9007199254740993);
  EXPECT_EQ(remote->GetInteger("digits"), -12);
  EXPECT_EQ(remote->GetDouble("half"), 0.5);
  EXPECT_EQ(remote->GetBoolean("yes"), true);
  EXPECT_EQ(remote->GetBoolean("no"), false);
  EXPECT_EQ(remote->GetString("yes"), "true");
  for (const char* key : {"half", "yes", "word", "huge", "list", "absent"})
    EXPECT_FALSE(remote->GetInteger(key)) << key;
  for (const char* key : {"digits", "word", "nothing"}) EXPECT_FALSE(remote->GetBoolean(key)) << key;
}

TEST_F(RemoteConfigTest, ABadAnswerFailsAndLeavesTheValuesAlone) {
  // The 200,000 open brackets would exhaust the stack of a parser that recursed without a limit.
  // The padded answer is valid JSON but exceeds the size limit by the length of its text. The
  // redirect leads to a local file.
  const struct {
    int status;
    std::string body, headers, error;
  } answers[] = {
      {500, R"({"zoom": 1})", "", "500"},
      {200, R"({"zoom": 1)", "", "JSON"},
      {200, "[1]", "", "JSON"},
      {200, std::string(200'000, '['), "", "JSON"},
      {200, R"({"zoom": 1})" + std::string(DownloadLimits().maxBytes, ' '), "", "larger"},
      {302, "", "Location: file://" + dataFolder.Path("secret") + "\r\n", "protocol"},
  };
  // Holds a valid configuration, so following the redirect would show as a zoom of 1.
  dataFolder.Write("secret", R"({"zoom": 1})");
  Activate(R"({"zoom": 9})");
  for (const auto& [status, body, headers, error] : answers) {
    server.Answer(status, body, headers);
    const FetchInfo fetch = Fetch();
    EXPECT_EQ(fetch.status, FetchStatus::Failed) << error;
    EXPECT_THAT(fetch.error, HasSubstr(error));
    remote->ActivateFetched();
    EXPECT_EQ(remote->GetInteger("zoom"), 9);
  }
}

TEST_F(RemoteConfigTest, AThrottlingServerIsLeftAloneForAsLongAsItAsks) {
  server.Answer(429, "", "Retry-After: 7200\r\n");
  const FetchInfo fetch = Fetch();
  EXPECT_EQ(fetch.status, FetchStatus::Throttled);
  // Two hours in microseconds, give or take a tenth of a second.
  EXPECT_NEAR(fetch.throttledUntil - Clock::UnixMicroseconds(), 7200e6, 1e5);

  server.Answer(200, "{}");
  // After 1.9 of the 2 hours the fetch is refused without a request, and 0.2 hours later the wait
  // is over.
  SkipHours(1.9);
  EXPECT_EQ(Fetch().status, FetchStatus::Throttled);
  EXPECT_EQ(server.RequestCount(), 1);
  SkipHours(0.2);
  EXPECT_EQ(Fetch().status, FetchStatus::Success);
}

TEST_F(RemoteConfigTest, AsksAgainOnlyWhenTheValuesAreOlderThanTheCacheAge) {
  Activate("{}");
  // The values are fresh enough, so this succeeds without asking the server. After an hour their
  // age reaches the 3600 seconds and a second request goes out.
  EXPECT_EQ(Fetch(3600).status, FetchStatus::Success);
  EXPECT_EQ(server.RequestCount(), 1);
  SkipHours(1);
  Fetch(3600);
  EXPECT_EQ(server.RequestCount(), 2);
}

TEST_F(RemoteConfigTest, AServerThatHangsTimesOut) {
  // No answer has been set, so the server takes the request and stays silent.
  Open(server.Url(), {.timeout = 50ms});
  EXPECT_THAT(Fetch().error, HasSubstr("Timeout"));
}

TEST_F(RemoteConfigTest, AServerThatHangsHoldsUpNeitherFramesNorQuitting) {
  // With a limit of a day, anything that waited for the fetch would visibly hang the test.
  Open(server.Url(), {.timeout = 24h});
  remote->Fetch(0);
  server.WaitForRequest();
  // A second fetch during the first must not send another request, as the count at the end shows.
  remote->Fetch(0);
  RunFrames(10);
  EXPECT_EQ(remote->LastFetch()->status, FetchStatus::Pending);
  remote.reset();
  EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(RemoteConfigTest, ReadsAFileOfAnyNameAndGetsOverDamagedKeptValues) {
  dataFolder.Write("internal/remote_config.json", "{damaged");
  // Each of these characters has a meaning in a URL, so a path has to be told apart from one or
  // escaped.
  dataFolder.Write("100% #1?.json", R"({"zoom": 3})");
  Open(dataFolder.Path("100% #1?.json"));
  // Damaged kept values count as none, and do not stand in the way of the next fetch.
  EXPECT_THAT(remote->Keys(), IsEmpty());
  ASSERT_EQ(Fetch().error, "");
  remote->ActivateFetched();
  EXPECT_EQ(remote->GetInteger("zoom"), 3);

  Open(dataFolder.Path("missing.json"));
  EXPECT_EQ(Fetch().status, FetchStatus::Failed);
}

}  // namespace
}  // namespace coloring
