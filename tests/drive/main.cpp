// coloring-drive: runs the real app without a display, and acts on it by one command per line of standard input.

#include <fmt/core.h>

#include <charconv>
#include <iostream>

#include "drive/commands.h"
#include "harness/app_harness.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/host_error.h"

namespace coloring {
namespace {

// Set-up steps that wait for the harness, which cannot be made before the data folder is known.
using SetUp = std::vector<std::function<void(AppHarness&)>>;

std::uint64_t ParseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
  if (error != std::errc() || end != text.end()) throw HostError(fmt::format("'{}' is not a seed", text));
  return seed;
}

int Drive(std::span<const char* const> arguments) {
  std::string dataFolder;
  bool wantsHelp = false;
  SetUp setUp;
  const auto later = [&setUp](auto step) {
    return [&setUp, step](const std::string& value) { setUp.push_back([=](AppHarness& app) { step(app, value); }); };
  };
  const std::vector<Option> options{
      {"--data-dir", "DIR", "the app's data folder", [&](const std::string& value) { dataFolder = value; }},
      {"--size", "1080x1920", "the screen",
       later([](auto& app, auto& value) { app.SetScreen(ParseScreenSize(value)); })},
      {"--now", "\"2021-03-05 14:07:09\"", "the local time at the start",
       later([](auto& app, auto& value) { app.SetNow(value); })},
      {"--seed", "N", "of the random numbers", later([](auto& app, auto& value) { app.seed = ParseSeed(value); })},
      {"--app-version", "1.54", "an odd number is a beta",
       later([](auto& app, auto& value) { app.device.appVersion = value; })},
      {"--language", "en", "the device's", later([](auto& app, auto& value) { app.device.language = value; })},
      {"--remote-config", "FILE", "in place of the shipped one",
       later([](auto& app, auto& value) { app.remoteConfigSource = value; })},
      {"--help", "", "show this help", [&](const std::string&) { wantsHelp = true; }},
  };
  ApplyOptions(arguments, options);
  if (wantsHelp) {
    fmt::print("Usage: coloring-drive --data-dir DIR [OPTIONS] < COMMANDS\n\n{}\nCommands:\n{}",
               DescribeOptions(options), DescribeCommands());
    return EXIT_SUCCESS;
  }
  if (dataFolder.empty()) throw HostError("--data-dir is needed (see --help)");

  AppHarness app(dataFolder);
  app.drawsEveryFrame = true;
  for (const auto& step : setUp) step(app);
  app.Start();
  for (std::string line; app.IsRunning();) {
    if (!std::getline(std::cin, line)) line = "quit";
    if (line.find_first_not_of(" \t\r") != std::string::npos) std::cout << Answer(app, line) << std::endl;
  }
  return app.LostWork().empty() ? EXIT_SUCCESS : EXIT_FAILURE;  // As the app's own exit status says.
}

}  // namespace
}  // namespace coloring

int main(int argc, char** argv) {
  try {
    return coloring::Drive({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "coloring-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
