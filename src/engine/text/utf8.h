// Reading UTF-8 that may be broken, as typed or loaded text can be. A bad byte counts as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace coloring {

std::string ValidUtf8(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);

}  // namespace coloring
