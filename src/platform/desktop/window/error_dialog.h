// A dialog box of the desktop, for what the user must learn though the app has no window of its own.
#pragma once

#include <string>

namespace coloring {

// Returns once the user has closed it. Where there is no display it shows nothing and returns at once.
void ShowErrorDialog(const std::string& title, const std::string& message);

}  // namespace coloring
