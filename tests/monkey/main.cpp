// coloring-monkey: lets a seeded monkey loose on the real app, and checks that nothing breaks. See docs/TESTING.md.

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>

#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "monkey/checks.h"
#include "monkey/monkey.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/resource_folder.h"
#include "support/temp_folder.h"

namespace coloring {
namespace {

// The defaults for seed, runs and events stand a second time as text in Main's option table, so
// change both together.
struct Settings {
  std::uint64_t seed = 1;
  int runs = 1;
  int events = 5'000;
  bool verbose = false;
  bool racing = false;
  std::string shot;
};

// Small, since drawing is what takes the time; from a tall phone to a tablet.
constexpr std::array<glm::ivec2, 4> kScreens{{{360, 640}, {360, 840}, {481, 641}, {405, 900}}};

// The switches that change which screens and panels there are.
constexpr std::array kSwitches{"blankpage_activatestamptool",
                               "mystery_blacklines",
                               "save_as_raw",
                               "OfferLineTool",
                               "UseFinishScreen",
                               "UsePopupForFinish",
                               "showSavedThumbsInCategories",
                               "showAskForSavePopup",
                               "disable_saving_wait_panel",
                               "popup_promo_once_per_session"};

// Any four seeds in a row are the two remote configurations, each as a release and as a beta.
bool HasPromotions(std::uint64_t seed) { return seed % 2 == 1; }
// Seeds 4 to 7 give plain release, promotions release, plain beta, promotions beta.
bool IsBeta(std::uint64_t seed) { return seed / 2 % 2 == 1; }

std::string RemoteValues(std::uint64_t seed, Dice& dice) {
  const char* file = HasPromotions(seed) ? "/config/remote_config_promotions.json" : "/config/remote_config.json";
  auto values = nlohmann::json::parse(std::ifstream(ResourceFolder() + file));
  for (const char* key : kSwitches) {
    // On average three switches in four keep the file's value; the rest are set on or off with
    // equal chance. The second roll happens only after the first succeeds, so the list's order and
    // length shape the rolls that follow.
    if (dice.OneIn(4)) values[key] = dice.OneIn(2);
  }
  return values.dump();
}

// One install of the app, from its first start. Everything about it follows from the seed.
bool Run(std::uint64_t seed, const Settings& settings) {
  // One sequence of rolls serves the switches, the language, the screen and then the monkey, so a
  // roll added, removed or moved changes what a known seed replays.
  Dice dice(seed);
  Diary diary(fmt::format("To replay: coloring-monkey --seed {} --events {} --verbose", seed, settings.events),
              settings.verbose);
  // Declared before the app, so that both folders outlive it. The data folder is new, which makes
  // this a first start.
  const TempFolder data, server;
  server.Write("values.json", RemoteValues(seed, dice));

  AppHarness app(data.Path());
  app.seed = seed;
  app.waitsForBackgroundWork = !settings.racing;
  app.remoteConfigSource = server.Path("values.json");
  app.device.appVersion = IsBeta(seed) ? "1.55" : "1.54";
  app.device.language = dice.OneOf(Localization::kLanguages).code;
  app.SetScreen(dice.OneOf(kScreens));

  Monkey monkey(app, dice, diary);
  Checks checks(app, diary);
  try {
    app.Start();
    while (monkey.Events() < settings.events) {
      // A check comes 100 to 3,000 events later but not past the end: at 4,200 of 5,000 events, a
      // roll of 2,000 gives 5,000. A gesture is not cut short, so the count may overshoot.
      const int nextCheck = std::min(settings.events, monkey.Events() + dice.Between(100, 3'000));
      while (monkey.Events() < nextCheck) monkey.Act();
      // UserCanGoOn needs a screen with no finger on it, and the gestures may leave one resting.
      monkey.LiftAllFingers();
      checks.UserCanGoOn();
    }
    const int drawings = checks.EveryDrawingOpens();
    fmt::print("Seed {} ({}, {}): {} events in {} gestures, {} drawings\n", seed,
               HasPromotions(seed) ? "promotions" : "plain", IsBeta(seed) ? "beta" : "release", monkey.Events(),
               monkey.Gestures(), drawings);
    // Buffered output would be lost if a later run crashed.
    std::fflush(stdout);
    return true;
  } catch (const std::exception& error) {
    diary.Print();
    fmt::print(stderr, "Seed {} FAILED: {}\n", seed, error.what());
    // A run can also fail while the app is not running, and then there is no screen to take.
    if (!settings.shot.empty() && app.IsRunning()) app.Shot(settings.shot);
    return false;
  }
}

int Main(std::span<const char* const> arguments) {
  Settings settings;
  bool wantsHelp = false;
  const std::vector<Option> options{
      {"--seed", "1", "of the first run", [&](const std::string& value) { settings.seed = std::stoull(value); }},
      {"--runs", "1", "each with the next seed", [&](const std::string& value) { settings.runs = std::stoi(value); }},
      {"--events", "5000", "in each run", [&](const std::string& value) { settings.events = std::stoi(value); }},
      {"--verbose", "", "print what it does, and the app's log", [&](const std::string&) { settings.verbose = true; }},
      {"--racing", "", "frames do not wait for file writes; a run cannot be replayed",
       [&](const std::string&) { settings.racing = true; }},
      {"--shot", "FILE", "the screen at a failed check", [&](const std::string& value) { settings.shot = value; }},
      {"--help", "", "show this help", [&](const std::string&) { wantsHelp = true; }},
  };
  ApplyOptions(arguments, options);
  if (wantsHelp) {
    fmt::print("Usage: coloring-monkey [OPTIONS]\n\n{}", DescribeOptions(options));
    return EXIT_SUCCESS;
  }

  // The app's log is dropped, which leaves one line for a run that passes.
  if (!settings.verbose) Log::SetSink([](LogLevel, std::string_view) {});
  int failures = 0;
  // A failed check does not stop the later runs: seed 5 with 4 runs covers seeds 5 to 8, and one
  // failure is enough for a failing exit status.
  for (int run = 0; run < settings.runs; ++run) failures += Run(settings.seed + run, settings) ? 0 : 1;
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace coloring

int main(int argc, char** argv) {
  try {
    return coloring::Main({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "coloring-monkey: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
