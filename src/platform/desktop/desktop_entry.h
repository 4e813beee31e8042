// The .desktop entries by which a Linux desktop knows its installed apps.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coloring {

// The path of the entry with that id.
std::optional<std::string> FindDesktopEntry(std::string_view id);

// The arguments that start the entry's app with a file, which may be empty. None if the entry has no command.
std::vector<std::string> CommandOfDesktopEntry(std::string_view entryText, const std::string& file);

}  // namespace coloring
