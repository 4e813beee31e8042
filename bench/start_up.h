// Times the start of the app in a process of its own, on the real clock.
#pragma once

#include <string>
#include <string_view>

namespace coloring {

// From the start of the process until the splash has gone.
double SecondsToStart(const std::string& dataFolder);

// That process is this program, given this option and the data folder.
inline constexpr std::string_view kStartAppOption = "--start-app";
void StartAppAndReport(const std::string& dataFolder);

}  // namespace coloring
