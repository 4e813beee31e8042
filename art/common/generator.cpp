/*
 * Turns a command line into an `Order`, hands that to the generator's callback, and turns the
 * outcome into an exit code.
 */
#include "common/generator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace coloring::art {

bool Order::Includes(std::string_view name) const { return names.empty() || std::ranges::count(names, name) > 0; }

int RunGenerator(int argc, char** argv, const std::function<void(const Order&)>& generate) {
  if (argc < 2) {
    fmt::print(stderr, "Usage: {} RESOURCE_DIR [NAME...]\n", argv[0]);
    return EXIT_FAILURE;
  }
  try {
    // With no names given, `argv + 2` equals `argv + argc`, so the list is empty and `Includes`
    // accepts everything.
    generate({.resourceDir = argv[1], .names = {argv + 2, argv + argc}});
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[0], error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace coloring::art
