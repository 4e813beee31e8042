// All that it takes to run an app on a Linux desktop: its command line, its services, its window.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/desktop/window/error_dialog.h"

namespace coloring {

struct DesktopApp {
  std::string name;  // Of the program, and of its default data folder.
  std::string title;
  std::string iconResource;
  std::vector<std::string> requiredResources;
  std::string storeUrl;
  std::function<void()> start;  // Called once the engine exists and the services are connected.

  // Why the app cannot start, beside the line on standard error, which no one reads who started it from a menu. Not for
  // a mistake on the command line, which whoever typed it sees.
  std::function<void(const std::string& title, const std::string& message)> tellWhyItCannotStart = ShowErrorDialog;
};

// The arguments are those after the program's name. Returns the exit status, after one line on standard error if that
// is not zero.
int RunOnDesktop(const DesktopApp& app, std::span<const char* const> arguments);

}  // namespace coloring
