// coloring-bench: measures speed and memory against their budgets. --benchmark_filter=REGEX picks scenarios.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "scenario.h"
#include "start_up.h"

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == coloring::kStartAppOption) {
    coloring::StartAppAndReport(argv[2]);
    return EXIT_SUCCESS;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  const bool allMet = coloring::RunScenarios();
  benchmark::Shutdown();
  return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
