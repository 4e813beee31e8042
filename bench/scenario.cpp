/*
 * Turns scenarios into Google Benchmark runs and judges their figures. A Scenario registers
 * itself; Run measures the floor, lets the scenario fill a Figures and stores the result in the
 * state, from where TableReporter prints it and counts the misses. RunScenarios gives the verdict.
 */
#include "scenario.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <ostream>

#include "floor.h"

namespace coloring {
namespace {

// The figures travel as counters, so that --benchmark_out has them too, and as the label, which is their table.
constexpr const char* kMissedCounter = "missed budgets";

void Run(benchmark::State& state, void (*scenario)(Figures&)) {
  Figures figures(MeasureFloor());
  try {
    for ([[maybe_unused]] auto iteration : state) scenario(figures);
  } catch (const std::exception& error) {
    // Figures gathered before the error are dropped, and no counter is set.
    return state.SkipWithError(error.what());
  }

  std::string table = fmt::format("(floor {:.2f} ms)\n", figures.FloorMilliseconds());
  for (const Figure& figure : figures.All()) {
    table += fmt::format("  {:<7}{:<62}{:>8.2f} of {:>4g} {:<7}{}\n", figure.IsMet() ? "ok" : "MISSED", figure.name,
                         figure.value, figure.budget, figure.unit, figure.remark);
    state.counters[figure.name] = figure.value;
    // Adding 0 still creates the counter, which tells a scenario that met its budgets from one
    // that reported nothing.
    state.counters[kMissedCounter] += figure.IsMet() ? 0 : 1;
  }
  state.SetLabel(table);
}

class TableReporter : public benchmark::BenchmarkReporter {
 public:
  int MissedCount() const { return _missedCount; }

  bool ReportContext(const Context& context) override {
    PrintBasicContext(&GetOutputStream(), context);
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Aggregates over repetitions would count the same misses again.
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string text = run.error_occurred ? "FAILED: " + run.error_message + "\n" : run.report_label;
      GetOutputStream() << "\n" << run.run_name.function_name << " " << text << std::flush;
      const auto missed = run.counters.find(kMissedCounter);
      // Without the counter the scenario failed or had no figures, and that counts as one miss.
      _missedCount += missed == run.counters.end() ? 1 : static_cast<int>(missed->second);
    }
  }

 private:
  int _missedCount = 0;
};

}  // namespace

void Figures::Floors(std::string name, double milliseconds, double budgetInFloors) {
  // With a floor of 5 ms, 40 ms is 8 floors, which just meets a budget of 8.
  Add(std::move(name), milliseconds / _floorMilliseconds, budgetInFloors, "floors");
  _figures.back().remark = fmt::format("{:.1f} ms", milliseconds);
}

void Figures::Add(std::string name, double value, double budget, std::string unit) {
  _figures.push_back({std::move(name), value, budget, std::move(unit)});
}

// For an object at namespace scope this runs before main, so that RunScenarios finds it
// registered.
Scenario::Scenario(const char* name, void (*run)(Figures& figures)) {
  benchmark::RegisterBenchmark(name, Run, run)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

bool RunScenarios() {
  TableReporter reporter;
  // A filter that matches nothing is a failure, not a pass.
  if (benchmark::RunSpecifiedBenchmarks(&reporter) == 0) return false;
  fmt::print("\n{}\n", reporter.MissedCount() ? fmt::format("{} missed.", reporter.MissedCount()) : "All are met.");
  return reporter.MissedCount() == 0;
}

}  // namespace coloring
