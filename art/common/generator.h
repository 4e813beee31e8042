// The command line that every generator shares: PROGRAM RESOURCE_DIR [NAME...].
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace coloring::art {

struct Order {
  std::filesystem::path resourceDir;
  std::vector<std::string_view> names;  // Lets an artist redraw a few pictures; empty means all.

  bool Includes(std::string_view name) const;
};

// Returns the exit code for `main`, having reported any exception.
int RunGenerator(int argc, char** argv, const std::function<void(const Order&)>& generate);

}  // namespace coloring::art
