// Something that a person does, measured against its budgets. To add one, put a file like this into bench/:
//
//   const Scenario kTap("Tap", [](Figures& figures) {
//     BenchApp app;
//     app.Launch();
//     figures.Floors("the frame of a tap", Slowest(app.FramesOf([&] { app.Tap({540, 960}); })), 8);
//   });
#pragma once

#include <string>
#include <vector>

namespace coloring {

struct Figure {
  std::string name;
  double value = 0;
  double budget = 0;
  std::string unit;
  std::string remark;

  bool IsMet() const { return value <= budget; }
};

class Figures {
 public:
  explicit Figures(double floorMilliseconds) : _floorMilliseconds(floorMilliseconds) {}

  // A time whose budget is in floors, which makes it hold on any machine: see floor.h.
  void Floors(std::string name, double milliseconds, double budgetInFloors);

  // Anything else: `Add("resident memory", ResidentMegabytes(), 400, "MB")`.
  void Add(std::string name, double value, double budget, std::string unit);

  double FloorMilliseconds() const { return _floorMilliseconds; }
  const std::vector<Figure>& All() const { return _figures; }

 private:
  double _floorMilliseconds;
  std::vector<Figure> _figures;
};

class Scenario {
 public:
  // It runs once, right after the floor has been measured.
  Scenario(const char* name, void (*run)(Figures& figures));
};

// Runs those that Google Benchmark's options select, and prints every figure beside its budget. False if one is missed.
bool RunScenarios();

}  // namespace coloring
