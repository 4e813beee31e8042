// Reading UTF-8 that may be broken, as typed or loaded text can be. A bad byte counts as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace coloring {

std::string ValidUtf8(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);

// Of valid UTF-8 (see ValidUtf8).
std::size_t CountCharacters(std::string_view text);

// As many characters of valid UTF-8 from the start as there are, up to that count; never a part of one.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace coloring
