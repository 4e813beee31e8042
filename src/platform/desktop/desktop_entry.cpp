#include "platform/desktop/desktop_entry.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "platform/desktop/file_descriptor.h"
#include "platform/desktop/xdg_folders.h"

namespace coloring {
namespace {

constexpr std::string_view kBlanks = " \t";

bool IsOneOf(char c, std::string_view characters) { return characters.find(c) != std::string_view::npos; }

std::string_view WithoutBlanks(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// As starting it would find it: a path as it stands, a bare name in the folders of PATH (an empty one is the current).
bool CanStart(const std::string& program) {
  const auto isProgram = [](const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
  };
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return isProgram(program);
  const char* const path = std::getenv("PATH");
  std::string_view folders = path ? path : "/bin:/usr/bin";
  while (true) {
    const std::size_t end = std::min(folders.find(':'), folders.size());
    const std::string_view folder = folders.substr(0, end);
    if (isProgram(fmt::format("{}/{}", folder.empty() ? "." : folder, program))) return true;
    if (end == folders.size()) return false;
    folders.remove_prefix(end + 1);
  }
}

// The arguments of a command, with their quoting undone. Nothing if a quote is left open.
std::optional<std::vector<std::string>> Words(std::string_view command) {
  std::vector<std::string> words;
  std::optional<std::string> word;
  bool isQuoted = false;
  for (std::size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (isQuoted) {
      if (c == '"') {
        isQuoted = false;
      } else {
        const bool isEscape = c == '\\' && i + 1 < command.size() && IsOneOf(command[i + 1], "\"`$\\");
        *word += isEscape ? command[++i] : c;
      }
    } else if (IsOneOf(c, kBlanks)) {
      if (word) words.push_back(*std::exchange(word, std::nullopt));
    } else {
      if (!word) word.emplace();
      if (c == '"') {
        isQuoted = true;
      } else {
        *word += c;
      }
    }
  }
  if (isQuoted) return std::nullopt;
  if (word) words.push_back(std::move(*word));
  return words;
}

// A word with its field codes filled in, as no, one or two arguments; only the first code for files takes the file.
// Nothing if a code is unknown, which makes the whole command invalid.
std::optional<std::vector<std::string>> Expanded(const std::string& word, const DesktopEntry& entry,
                                                 std::string& unplacedFile) {
  if (word == "%i") {
    const std::string icon = entry.Value("Icon").value_or("");
    return icon.empty() ? std::vector<std::string>{} : std::vector<std::string>{"--icon", icon};
  }
  std::string argument;
  bool hasCode = false, lacksFile = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      argument += word[i];
      continue;
    }
    if (i + 1 == word.size()) return std::nullopt;
    const char code = word[++i];
    hasCode |= code != '%';
    if (code == '%') {
      argument += '%';
    } else if (IsOneOf(code, "fFuU")) {
      lacksFile |= unplacedFile.empty();
      argument += std::exchange(unplacedFile, {});
    } else if (code == 'i') {
      argument += entry.Value("Icon").value_or("");
    } else if (code == 'c') {
      argument += entry.Value("Name").value_or("");
    } else if (code == 'k') {
      argument += entry.path;
    } else if (!IsOneOf(code, "dDnNvm")) {  // Those are out of use, and left out.
      return std::nullopt;
    }
  }
  if (lacksFile || (hasCode && argument.empty())) return std::vector<std::string>{};
  return std::vector<std::string>{std::move(argument)};
}

}  // namespace

DesktopEntry DesktopEntry::Parse(std::string_view text, std::string path) {
  DesktopEntry entry{.path = std::move(path)};
  bool isMainGroup = false;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);

    if (line.starts_with('[')) {
      isMainGroup = WithoutBlanks(line) == "[Desktop Entry]";
    } else if (const std::size_t equals = line.find('=');
               isMainGroup && !line.starts_with('#') && equals != 0 && equals != std::string_view::npos) {
      const std::string_view value = line.substr(equals + 1);
      entry.values.emplace(WithoutBlanks(line.substr(0, equals)),
                           value.substr(std::min(value.find_first_not_of(kBlanks), value.size())));
    }
  }
  return entry;
}

std::optional<std::string> DesktopEntry::Value(std::string_view key) const {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  const std::string& written = found->second;
  std::string value;
  for (std::size_t i = 0; i < written.size(); ++i) {
    constexpr std::string_view kEscaped = "sntr\\", kMeant = " \n\t\r\\";
    const std::size_t escape =
        i + 1 < written.size() && written[i] == '\\' ? kEscaped.find(written[i + 1]) : kEscaped.npos;
    if (escape == kEscaped.npos) {
      value += written[i];
    } else {
      value += kMeant[escape];
      ++i;
    }
  }
  return value;
}

bool DesktopEntry::OpensPictures() const {
  // A value other than "false" may mean yes. An entry kept out of the menus is no app the user knows to be there.
  const auto isOff = [this](std::string_view key) { return Value(key).value_or("false") == "false"; };
  if (Value("Type") != "Application" || !isOff("Hidden") || !isOff("NoDisplay") || !isOff("Terminal")) return false;
  // Without a command that can be read there is nothing to start, and a picture handed to it could only fail.
  if (CommandOfDesktopEntry(*this, "picture.jpg").empty()) return false;
  const auto listed = values.find("MimeType");
  std::string_view types = listed == values.end() ? std::string_view() : std::string_view(listed->second);
  while (!types.empty()) {
    const std::size_t end = std::min(types.find(';'), types.size());
    std::string type(WithoutBlanks(types.substr(0, end)));
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (type == "image/jpeg") return true;
    types.remove_prefix(std::min(end + 1, types.size()));
  }
  return false;
}

std::optional<std::string> FindDesktopEntry(std::string_view id) {
  // The id may come from the remote configuration, and must not steer the path.
  if (id.empty() || id.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) return std::nullopt;
  for (const std::string& folder : AllDataFolders()) {
    std::string path = fmt::format("{}/applications/{}.desktop", folder, id);
    if (access(path.c_str(), R_OK) == 0) return path;
  }
  return std::nullopt;
}

std::optional<DesktopEntry> FindPictureApp(std::string_view id) {
  const std::optional<std::string> path = FindDesktopEntry(id);
  Bytes text;
  if (!path || FileDescriptor(*path, O_RDONLY).ReadAll(text)) return std::nullopt;
  DesktopEntry entry = DesktopEntry::Parse(AsText(text), *path);
  if (!entry.OpensPictures()) return std::nullopt;
  // An entry can outlive its program. TryExec names what shows that the app is there, where the command alone does not.
  const std::optional<std::string> tryExec = entry.Value("TryExec");
  if (!CanStart(CommandOfDesktopEntry(entry, "picture.jpg").front()) || (tryExec && !CanStart(*tryExec))) {
    return std::nullopt;
  }
  return entry;
}

std::vector<std::string> CommandOfDesktopEntry(const DesktopEntry& entry, const std::string& file) {
  const std::optional<std::vector<std::string>> words = Words(entry.Value("Exec").value_or(""));
  if (!words) return {};
  std::vector<std::string> arguments;
  std::string unplacedFile = file;
  for (const std::string& word : *words) {
    std::optional<std::vector<std::string>> expanded = Expanded(word, entry, unplacedFile);
    if (!expanded) return {};
    std::ranges::move(*expanded, std::back_inserter(arguments));
  }
  if (arguments.empty() || arguments.front().empty()) return {};  // No program.
  if (!unplacedFile.empty()) arguments.push_back(file);
  return arguments;
}

}  // namespace coloring
