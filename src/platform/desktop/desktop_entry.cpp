#include "platform/desktop/desktop_entry.h"

#include <fmt/core.h>
#include <unistd.h>

#include <iomanip>
#include <sstream>
#include <utility>

#include "platform/desktop/xdg_folders.h"

namespace coloring {
namespace {

// Later groups have commands of their own, for other actions.
std::string MainCommandLine(std::string_view entryText) {
  constexpr std::string_view kKey = "Exec=";
  std::istringstream lines{std::string(entryText)};
  bool isMainGroup = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with('[')) isMainGroup = line.starts_with("[Desktop Entry]");
    if (isMainGroup && line.starts_with(kKey)) return line.substr(kKey.size());
  }
  return {};
}

}  // namespace

std::optional<std::string> FindDesktopEntry(std::string_view id) {
  // The id may come from the remote configuration, and must not steer the path.
  if (id.empty() || id.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) return std::nullopt;
  for (const std::string& folder : AllDataFolders()) {
    std::string path = fmt::format("{}/applications/{}.desktop", folder, id);
    if (access(path.c_str(), R_OK) == 0) return path;
  }
  return std::nullopt;
}

std::vector<std::string> CommandOfDesktopEntry(std::string_view entryText, const std::string& file) {
  std::vector<std::string> arguments;
  bool needsFile = !file.empty();
  std::istringstream words(MainCommandLine(entryText));
  for (std::string word; words >> std::quoted(word);) {
    if (word.size() != 2 || word[0] != '%') {
      arguments.push_back(word);
    } else if (std::string_view("fFuU").find(word[1]) != std::string_view::npos && std::exchange(needsFile, false)) {
      arguments.push_back(file);
    }
  }
  if (needsFile && !arguments.empty()) arguments.push_back(file);
  return arguments;
}

}  // namespace coloring
