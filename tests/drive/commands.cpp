/*
 * Turns a line of text into a call on the app harness and a line of JSON. Answer hands the line to
 * Run, which looks its first word up in the command table, wraps the rest in Arguments and runs
 * the entry's function on a Call. That function may leave a report, which Run merges with the
 * frame timings. Wrong names, bad arguments and harness errors travel as exceptions up to Answer,
 * which turns them into a failure answer.
 */
#include "drive/commands.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "drive/reports.h"
#include "harness/app_harness.h"

namespace coloring {
namespace {

// Keeps the conversions of frame counts and finger numbers to int within range.
constexpr double kLargestNumber = 1e7;

// What follows a command's name.
class Arguments {
 public:
  explicit Arguments(std::string text) : _text(std::move(text)) {}

  const std::string& Text() const { return _text; }

  // Trims spaces at both ends but keeps those inside, so a node's name may consist of several
  // words.
  std::string Name() const {
    const std::size_t first = _text.find_first_not_of(' ');
    if (first == std::string::npos) throw std::invalid_argument("A name is needed");
    return _text.substr(first, _text.find_last_not_of(' ') - first + 1);
  }

  // Empty unless there are only numbers.
  std::vector<double> AllNumbers() const {
    std::istringstream words(_text);
    std::vector<double> numbers;
    // Skipping blanks before the test lets trailing spaces end the loop cleanly. For "10 2x" the 2
    // is read, the x then fails, and the result is empty.
    for (double number = 0; !(words >> std::ws).eof(); numbers.push_back(number)) {
      if (!(words >> number) || std::abs(number) > kLargestNumber) return {};
    }
    return numbers;
  }

  std::vector<double> Numbers(std::size_t count) const {
    std::vector<double> numbers = AllNumbers();
    if (numbers.size() != count) throw std::invalid_argument(fmt::format("'{}' is not {} number(s)", _text, count));
    return numbers;
  }

  // Fractions are cut off where a whole number is needed: "frames 2.9" runs 2 frames.
  double Amount() const { return NotNegative(Numbers(1)[0]); }

  // "ID X Y".
  int FingerId() const { return static_cast<int>(NotNegative(Numbers(3)[0])); }
  glm::vec2 FingerPoint() const { return {Numbers(3)[1], Numbers(3)[2]}; }

 private:
  static double NotNegative(double number) {
    if (number < 0) throw std::invalid_argument(fmt::format("{} is negative", number));
    return number;
  }

  std::string _text;
};

struct Call {
  AppHarness& app;
  Arguments arguments;
  // Must be an object even when a command reports nothing, because update() throws on a null
  // argument.
  Json report = Json::object();
};

struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view description;
  // A plain function pointer, so the table's lambdas cannot capture; all they need comes in the
  // Call.
  void (*run)(Call& call);
  bool isInput = false;  // A touch or a key, which is an error while no frame runs to take it.
};

void Tap(Call& call) {
  const std::vector<double> point = call.arguments.AllNumbers();
  // Exactly two numbers are a pixel; everything else is a name, so "Level 2" and "5" look for
  // nodes.
  point.size() == 2 ? call.app.Tap(glm::vec2(point[0], point[1])) : call.app.Tap(call.arguments.Name());
}

constexpr Command kCommands[] = {
    {"frames", "N", "run frames", [](Call& c) { c.app.RunFrames(static_cast<int>(c.arguments.Amount())); }},
    {"wait", "SECONDS", "run frames, 60 a second", [](Call& c) { c.app.Wait(c.arguments.Amount()); }},
    {"tap", "NAME | X Y", "tap a node, or a pixel from the bottom left", Tap, true},
    {"down", "ID X Y", "put a finger down; no frame runs",
     [](Call& c) { c.app.FingerDown(c.arguments.FingerPoint(), c.arguments.FingerId()); }, true},
    {"move", "ID X Y", "move it", [](Call& c) { c.app.FingerMove(c.arguments.FingerPoint(), c.arguments.FingerId()); },
     true},
    {"up", "ID", "lift it", [](Call& c) { c.app.FingerUp(static_cast<int>(c.arguments.Amount())); }},
    {"back", "", "the back key", [](Call& c) { c.app.Back(); }, true},
    {"type", "TEXT", "type on the open keyboard", [](Call& c) { c.app.Type(c.arguments.Text()); }, true},
    {"enter", "", "the keyboard's done key", [](Call& c) { c.app.Enter(); }, true},
    {"pause", "", "send the app to the background", [](Call& c) { c.app.Pause(); }},
    {"resume", "", "bring it back", [](Call& c) { c.app.Resume(); }},
    {"shot", "FILE", "write the screen as a PNG", [](Call& c) { c.app.Shot(c.arguments.Name()); }},
    {"tree", "", "list the shown nodes", [](Call& c) { c.report = TreeReport(); }},
    {"state", "", "report the screen, the tool, the drawing and the outbox",
     [](Call& c) { c.report = StateReport(c.app.outbox); }},
    {"close", "", "close the window; an app that asks first comes to the front", [](Call& c) { c.app.Close(); }},
    {"quit", "", "end the app without asking, as the end of input does", [](Call& c) { c.app.Quit(); }},
};

// A run that has ended without some drawing answers with a failure that names it.
void ReportLostWork(const AppHarness& app, Json& answer) {
  if (app.IsRunning() || app.LostWork().empty()) return;
  answer["ok"] = false;
  answer["error"] = fmt::format("Closed without what could not be written: {}", fmt::join(app.LostWork(), ", "));
}

Json Run(AppHarness& app, std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  // For a blank line the search gives npos, and the minimum then removes the whole line.
  line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
  const std::string_view name = line.substr(0, line.find(' '));
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw std::invalid_argument(fmt::format("Unknown command '{}'", name));

  // Throws away the times of earlier frames, so that the answer counts those of this command
  // alone.
  app.TakeFrameTimes();
  // Skips the one space after the name; further spaces belong to the argument, which matters to
  // "type". For "back" the start would be 5 in a text of 4, and substr would throw without the
  // minimum.
  Call call{app, Arguments(std::string(line.substr(std::min(name.size() + 1, line.size()))))};
  if (command->isInput) app.RequireFrames();
  command->run(call);

  const std::vector<double> times = app.TakeFrameTimes();
  const double slowest = times.empty() ? 0 : std::ranges::max(times);
  Json answer{{"ok", true}, {"frames", times.size()}, {"slowestMs", std::round(slowest * 100) / 100}};
  answer.update(call.report);
  // A command such as "back" may lead the app to ask for its end. This must come before the report
  // of lost work, which looks at an app that has stopped.
  if (app.IsRunning() && app.HasAskedToQuit()) {
    app.Quit();
    answer["quit"] = true;
  }
  ReportLostWork(app, answer);
  return answer;
}

}  // namespace

std::string Answer(AppHarness& app, std::string_view line) {
  Json answer;
  try {
    answer = Run(app, line);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so a failure carries no frame count or report.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Stays on one line. Names and echoed input may hold invalid UTF-8, on which dump would
  // otherwise throw, and outside the try block.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DescribeCommands() {
  std::string lines;
  for (const Command& command : kCommands) {
    // Name and arguments are joined first so that together they fill one column of 27 characters.
    lines += fmt::format("  {:<27}{}\n", fmt::format("{} {}", command.name, command.arguments), command.description);
  }
  return lines;
}

}  // namespace coloring
