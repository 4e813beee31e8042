/*
 * Measures the slowest frames of placing stamps and typing text on a page. The steps build on each
 * other: the palette opens before a stamp is tapped, and the text box is made before keys go into
 * it.
 */
#include "bench_app.h"
#include "harness/steps/canvas.h"
#include "scenario.h"

namespace coloring {
namespace {

// Draws what is on the screen, so that the next measured frame has only its own changes to draw.
void Settle(BenchApp& app) {
  app.FramesOf([&] { app.Wait(0.2); });
}

const Scenario kStamps("Stamps", [](Figures& figures) {
  BenchApp app;
  app.Launch();
  OpenPage(app, "lotus");
  Settle(app);
  const auto slowest = [&](const std::function<void()>& action) { return Slowest(app.FramesOf(action)); };
  // Has to stay the first use of the tool in this app, as it is the first opening that counts.
  figures.Floors("the slowest frame when the palette first opens", slowest([&] { ChooseTool(app, "ToolStamp"); }), 16);
  figures.Floors("the slowest frame of placing a stamp", slowest([&] { app.Tap("fox"); }), 16);
  const auto flick = [&] {
    app.Drag({1000, 230}, {300, 230}, 5);
    app.Wait(1);
  };
  figures.Floors("the slowest frame of a flick through the palette", slowest(flick), 16);
});

const Scenario kTyping("Typing", [](Figures& figures) {
  BenchApp app;
  app.Launch();
  OpenPage(app, "lotus");
  ChooseTool(app, "ToolText");
  Settle(app);
  const auto type = [&](const std::vector<std::string>& keys) {
    return Slowest(app.FramesOf([&] {
      for (const std::string& key : keys) app.Type(key);
      // One backspace for each key takes the text away again, so that the next one does not add to
      // it.
      app.Backspace(static_cast<int>(keys.size()));
    }));
  };
  figures.Floors("the slowest frame of a new text box", Slowest(app.FramesOf([&] { app.Tap("CherryBomb"); })), 16);

  std::vector<std::string> sentence;
  for (const char letter : std::string_view("Happy birthday, dear Grandma! With love from all of us")) {
    // Splitting by char works because the sentence is ASCII. The letters below take several bytes
    // each in UTF-8, so they are given as whole strings.
    sentence.emplace_back(1, letter);
  }
  figures.Floors("the slowest frame of a sentence", type(sentence), 16);
  figures.Floors("the slowest frame of other scripts", type({"Ж", "у", "س", "ل", "न", "म", "你", "好"}), 16);
});

}  // namespace
}  // namespace coloring
