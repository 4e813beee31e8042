// Where a Linux desktop keeps data, by the XDG base directory rules.
#pragma once

#include <string>
#include <vector>

namespace coloring {

// Empty if the user has no home.
std::string UserDataFolder();

// The user's, then the system's.
std::vector<std::string> AllDataFolders();

}  // namespace coloring
