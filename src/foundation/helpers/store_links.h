// Links to other apps' store pages. Package ids come from the remote configuration, so they are checked first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace coloring {

// The reverse-domain form: two or more names joined by dots, each a letter followed by letters, digits or underscores.
bool IsPackageId(std::string_view text);

// `source` names the place in this app that the link is opened from. Nothing for a malformed id.
std::optional<std::string> StoreLink(std::string_view packageId, std::string_view source);

}  // namespace coloring
