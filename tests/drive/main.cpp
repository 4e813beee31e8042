// coloring-drive: runs the real app without a display, and acts on it by one command per line of standard input.

#include <fmt/core.h>
#include <unistd.h>

#include <charconv>
#include <iostream>

#include "drive/commands.h"
#include "drive/input_lines.h"
#include "harness/app_harness.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/host_error.h"
#include "platform/desktop/quit_signals.h"

namespace coloring {
namespace {

// A format string for fmt::print: the two empty pairs of braces take the options and the commands,
// and literal braces must be doubled.
constexpr const char* kHelp = R"(Usage: coloring-drive --data-dir DIR [OPTIONS] < COMMANDS

Runs the app without a display, 60 frames to a second of a simulated clock, and
answers each command with a line: {{"ok":true,"frames":N,...}} or {{"ok":false,"error":"..."}}.

{}
Commands:
{}
A tap of a node is an error unless the node takes it: when another node, or none,
would take the touch, or the node has moved from under the finger before it lifts.
Touches and keys are errors while the app is in the background.

The end of the input, SIGINT, SIGTERM and SIGHUP end the app as quit does, and as
they end the app in its window: it saves, waits for the writes, and exits with 0,
or with 1 if a drawing could not be written.
)";

// Set-up steps that wait for the harness, which cannot be made before the data folder is known.
using SetUp = std::vector<std::function<void(AppHarness&)>>;

// The whole text must be a number that fits 64 bits. An empty text and "-1" fail at once, while
// "12x" is read up to the x and then refused because the end was not reached.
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
  // Makes an option's handler that queues its step instead of running it. The step and the value
  // are copied, since both are used after option parsing is over, but the queue is held by
  // reference and must outlive the handlers. A bad value is therefore reported when the queue
  // runs, not while the options are read.
  const auto later = [&setUp](auto step) {
    return [&setUp, step](const std::string& value) { setUp.push_back([=](AppHarness& app) { step(app, value); }); };
  };
  const std::vector<Option> options{
      {"--data-dir", "DIR", "the app's data folder", [&](const std::string& value) { dataFolder = value; }},
      {"--size", "1080x1920", "the screen",
       later([](auto& app, auto& value) { app.SetScreen(ParseScreenSize(value)); })},
      {"--now", "TIME", "the local time at the start: \"2021-03-05 14:07:09\"",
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
  // Comes before the check of the data folder, so help works without one.
  if (wantsHelp) {
    fmt::print(kHelp, DescribeOptions(options), DescribeCommands());
    return EXIT_SUCCESS;
  }
  if (dataFolder.empty()) throw HostError("--data-dir is needed (see --help)");

  CatchQuitSignals();  // As the app does, so that they end the run with a save.
  AppHarness app(dataFolder);
  app.drawsEveryFrame = true;
  // Runs before Start, so that the app begins with the chosen screen, time and device. A repeated
  // option is applied again, and the last one wins.
  for (const auto& step : setUp) step(app);
  app.Start();
  for (InputLines input(STDIN_FILENO); app.IsRunning();) {
    // The end of the input and a quit signal both become a "quit" command, so they take the same
    // path and also get an answer.
    const std::string line = input.Next().value_or("quit");
    // Blank lines get no answer. The flush by endl lets a program at the other end of a pipe read
    // the answer before it sends the next command.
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
    // Errors of single commands are answered by Answer; what arrives here comes from the options,
    // the set-up or reading the input. It goes to stderr to keep the answers on stdout plain JSON
    // lines.
    fmt::print(stderr, "coloring-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
