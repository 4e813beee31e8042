// The commands of the scripted player.
#pragma once

#include <string>
#include <string_view>

namespace coloring {

class AppHarness;

// Carries out one line and answers it with one line of JSON. The app is no longer running after "quit".
std::string Answer(AppHarness& app, std::string_view line);

// One line for each.
std::string DescribeCommands();

}  // namespace coloring
