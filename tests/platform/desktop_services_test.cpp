/*
 * Connects the desktop services to a temporary folder and uses them through the interfaces the app
 * sees, then tests a few helpers on their own: the bounded log, the link opener and the command
 * line. Deferred answers arrive in DeliverCompletions, which the tests call themselves in place of
 * a running app.
 */
#include "platform/desktop/desktop_services.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/command_line.h"
#include "platform/desktop/host_error.h"
#include "support/engine_test.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace coloring {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DesktopServicesTest : public EngineTest {
 protected:
  DesktopServicesTest() {
    services.emplace(config);
    services->Connect();
  }

  // The order matters: config takes the folder's path, and services, declared last, are destroyed
  // while the folder still exists.
  TempFolder folder;
  DesktopServices::Config config{.dataFolder = folder.Path()};
  std::optional<DesktopServices> services;
};

TEST_F(DesktopServicesTest, OnlyOneInstanceAtATimeUsesADataFolder) {
  Preferences::Get().SetInt("first", 1);
  EXPECT_THAT([&] { DesktopServices{config}; }, ThrowsMessage<HostError>(HasSubstr("already running")));
  // Gives up the folder, so that a second instance may take it; the value read below was set
  // through the first.
  services.reset();
  services.emplace(config).Connect();
  EXPECT_EQ(Preferences::Get().GetInt("first"), 1);
}

TEST_F(DesktopServicesTest, TheShippedConfigurationIsFetchedWithoutANetwork) {
  RemoteConfig& remote = RemoteConfig::Get();
  remote.Fetch(0);
  // Waiting only ends the work; the completions are then delivered before the fetched values are
  // activated.
  services->WaitForBackgroundWork();
  services->DeliverCompletions();
  remote.ActivateFetched();
  EXPECT_EQ(remote.GetBoolean("use_design_button_on_index"), true);
}

TEST_F(DesktopServicesTest, AnalyticsStartBetweenFramesAndWriteLinesOfJson) {
  bool isAvailable = false;
  AppAnalytics::Get().CheckDependencies([&](bool available) { isAvailable = available; });
  SocialAnalytics::Get().Initialize([] {});
  EXPECT_FALSE(isAvailable || SocialAnalytics::Get().IsInitialized());
  services->DeliverCompletions();
  EXPECT_TRUE(isAvailable && SocialAnalytics::Get().IsInitialized());

  // The same key twice and a byte that is not UTF-8: one log writes pairs and keeps both, the
  // other an object in which the later value wins. The byte becomes U+FFFD, and the escaped line
  // break keeps an event on one line.
  const AnalyticsParameters parameters{{"a", "line\nbreak \xFF"}, {"a", std::int64_t{3}}};
  AppAnalytics::Get().LogEvent("Tap", parameters);
  SocialAnalytics::Get().LogEvent("Tap", parameters);
  // Read after the events were logged, so the clock must stand still during the test.
  const std::string start = R"({"unixMs":)" + std::to_string(Clock::UnixMicroseconds() / 1000) +
                            R"(,"kind":"event","name":"Tap","parameters":)";
  EXPECT_EQ(folder.Read("internal/app_analytics.jsonl"), start + "[[\"a\",\"line\\nbreak \uFFFD\"],[\"a\",3]]}\n");
  EXPECT_EQ(folder.Read("internal/social_analytics.jsonl"), start + "{\"a\":3}}\n");
}

TEST_F(DesktopServicesTest, AnAppIsInstalledIfTheDesktopHasAnEntryThatMayBeHandedAPicture) {
  // Lacks only a command. The refused entries each depart from the first one in a single respect,
  // so a wrong answer points to one rule.
  const std::string app = "[Desktop Entry]\nType=Application\nMimeType=image/jpeg;\n";
  folder.Write("applications/com.example.puzzle.desktop", app + "Exec=puzzle %f\n");
  folder.Write("applications/com.example.shell.desktop", app + "Exec=puzzle %f\nTerminal=true\n");
  folder.Write("applications/com.example.commandless.desktop", app);
  folder.Write("applications/com.example.unquoted.desktop", app + "Exec=\"puzzle %f\n");
  folder.Write("applications/com.example.unknown.desktop", app + "Exec=puzzle %x\n");
  folder.Write("applications/com.example.elsewhere.desktop", app + "Exec=" + folder.Path("bin/puzzle") + "\n");
  folder.Write("applications/com.example.tried.desktop", app + "Exec=puzzle %f\nTryExec=puzzle\n");
  folder.Write("applications/com.example.uninstalled.desktop", app + "Exec=gone %f\n");
  folder.Write("applications/com.example.removed.desktop", app + "Exec=puzzle %f\nTryExec=gone\n");
  folder.Write("applications/com.example.unrunnable.desktop", app + "Exec=readme %f\n");
  // A valid entry outside the applications folder, which the id ../elsewhere must not reach.
  folder.Write("elsewhere.desktop", app + "Exec=puzzle %f\n");
  folder.Write("bin/puzzle", "#!/bin/sh\n");
  folder.Write("bin/readme", "Not a program\n");
  std::filesystem::permissions(folder.Path("bin/puzzle"), std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  const ScopedVariable path{"PATH", "/nowhere:" + folder.Path("bin")};
  const ScopedVariable dataFolders{"XDG_DATA_DIRS", "/nowhere:" + folder.Path()};
  for (const char* id : {"com.example.puzzle", "com.example.elsewhere", "com.example.tried"}) {
    EXPECT_TRUE(Device::Get().IsAppInstalled(id)) << id;
  }
  for (const char* id :
       {"com.example.shell", "com.example.commandless", "com.example.unquoted", "com.example.unknown",
        "com.example.uninstalled", "com.example.removed", "com.example.unrunnable", "com.example", "../elsewhere"}) {
    EXPECT_FALSE(Device::Get().IsAppInstalled(id)) << id;
  }
}

TEST(BoundedLogFile, KeepsTheNewestWholeLines) {
  const TempFolder folder;
  const BoundedLogFile file(folder.Path("log"), 8);
  // Each line takes its length plus one: one and two fill the 8 bytes, six starts a new file, and
  // ten fills that. The line of 13 bytes could never fit and is dropped, and end moves six and ten
  // to log.old, where they replace one and two.
  for (const char* line : {"one", "two", "six", "ten", "far too long", "end"}) file.Append(line);
  EXPECT_EQ(folder.Read("log.old"), "six\nten\n");
  EXPECT_EQ(folder.Read("log"), "end\n");
}

TEST(DesktopUrlOpener, SendsStoreLinksToTheWeb) {
  const DesktopUrlOpener opener("https://store.example/?id=");
  // What follows id= is carried over whole, further parameters included; an ordinary address
  // passes unchanged.
  EXPECT_EQ(opener.WebAddress("market://details?id=a.b&referrer=c"), "https://store.example/?id=a.b&referrer=c");
  EXPECT_EQ(opener.WebAddress("https://example.com/terms"), "https://example.com/terms");
}

TEST(CommandLine, TakesBothSpellingsAndRefusesTheRest) {
  std::vector<glm::ivec2> sizes;
  const std::vector<Option> options{
      {"--size", "WxH", "", [&](const std::string& value) { sizes.push_back(ParseScreenSize(value)); }},
      {"--help", "", "", [](const std::string&) {}}};
  ApplyOptions(std::vector{"--size", "720x1280", "--help", "--size=1536x2048"}, options);
  EXPECT_EQ(sizes, (std::vector<glm::ivec2>{{720, 1280}, {1536, 2048}}));

  // In turn: an unknown option, a bare word, a missing value, a value for an option that takes
  // none, and sizes that lack a height, are wider than tall, empty, followed by text or too large
  // for an int.
  for (const char* bad : {"--sise", "file", "--size", "--help=1", "--size=1080", "--size=1920x1080", "--size=0x0",
                          "--size=1080x1920px", "--size=1080x99999999999"}) {
    EXPECT_THROW(ApplyOptions(std::vector{bad}, options), HostError) << bad;
  }
}

}  // namespace
}  // namespace coloring
