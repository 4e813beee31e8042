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

// Fills in a word's field codes, of which only the first for a file takes it. Nothing if the word is to be left out.
std::optional<std::string> Expanded(std::string_view word, std::string& unplacedFile) {
  constexpr std::string_view kFileCodes = "fFuU";
  std::string argument;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%' || i + 1 == word.size()) {
      argument += word[i];
    } else if (const char code = word[++i]; code == '%') {
      argument += '%';
    } else if (kFileCodes.find(code) != std::string_view::npos) {
      if (unplacedFile.empty()) return std::nullopt;
      argument += std::exchange(unplacedFile, {});
    }
  }
  if (argument.empty() && !word.empty()) return std::nullopt;
  return argument;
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
  std::string unplacedFile = file;
  std::istringstream words(MainCommandLine(entryText));
  for (std::string word; words >> std::quoted(word);) {
    if (std::optional<std::string> argument = Expanded(word, unplacedFile)) arguments.push_back(std::move(*argument));
  }
  if (!unplacedFile.empty() && !arguments.empty()) arguments.push_back(file);
  return arguments;
}

}  // namespace coloring
