// All that it takes to run an app on a Linux desktop: its command line, its services, its window.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace coloring {

struct DesktopApp {
  std::string name;  // Of the program, and of its default data folder.
  std::string title;
  std::string iconResource;
  std::vector<std::string> requiredResources;
  std::string storeUrl;
  std::function<void()> start;  // Called once the engine exists and the services are connected.
};

// The arguments are those after the program's name. Returns the exit status, after one line on standard error if that
// is not zero.
int RunOnDesktop(const DesktopApp& app, std::span<const char* const> arguments);

}  // namespace coloring
