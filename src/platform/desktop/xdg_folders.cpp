/*
 * Finds the data folders from environment variables, with fixed defaults where a variable is unset
 * or empty.
 */
#include "platform/desktop/xdg_folders.h"

#include <cstdlib>
#include <sstream>

namespace coloring {
namespace {

// The rules say that a relative path counts as none.
std::string PathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value == '/' ? value : "";
}

}  // namespace

std::string UserDataFolder() {
  if (std::string folder = PathFromEnvironment("XDG_DATA_HOME"); !folder.empty()) return folder;
  const std::string home = PathFromEnvironment("HOME");
  return home.empty() ? "" : home + "/.local/share";
}

std::vector<std::string> AllDataFolders() {
  const std::string system = PathFromEnvironment("XDG_DATA_DIRS");
  // With only HOME=/home/me set, this lists /home/me/.local/share, /usr/local/share and
  // /usr/share. Without a home the text begins with ":", and the empty first part is skipped
  // below.
  std::istringstream list(UserDataFolder() + ":" + (system.empty() ? "/usr/local/share:/usr/share" : system));
  std::vector<std::string> folders;
  for (std::string folder; std::getline(list, folder, ':');) {
    if (!folder.empty()) folders.push_back(folder);
  }
  return folders;
}

}  // namespace coloring
