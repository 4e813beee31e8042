// The .desktop entries by which a Linux desktop knows its installed apps.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coloring {

// The main group of an entry; other groups, such as its actions, are left out.
struct DesktopEntry {
  static DesktopEntry Parse(std::string_view text, std::string path = {});

  // With the escapes of a string value (\s, \n, \t, \r, \\) undone; nothing if the key is missing.
  std::optional<std::string> Value(std::string_view key) const;

  // An application that is not hidden, opens JPEG pictures, needs no terminal and has a command that can be read: one
  // that a picture may be handed to.
  bool OpensPictures() const;

  std::string path;
  std::map<std::string, std::string, std::less<>> values;  // As written.
};

// The path of the entry with that id.
std::optional<std::string> FindDesktopEntry(std::string_view id);

// The entry with that id, if it is there and may be handed a picture, and its program (and TryExec, if it names one)
// can be started.
std::optional<DesktopEntry> FindPictureApp(std::string_view id);

// The arguments that start the entry's app with a file, which may be empty. None if the entry has no command, one
// that breaks the rules of its quoting or field codes, or one without a program.
std::vector<std::string> CommandOfDesktopEntry(const DesktopEntry& entry, const std::string& file);

}  // namespace coloring
