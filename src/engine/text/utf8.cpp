#include "engine/text/utf8.h"

#include <glib.h>

#include "engine/core/owned.h"

namespace coloring {

std::string ValidUtf8(std::string_view text) {
  if (text.empty()) return {};
  return Owned<char, g_free>(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()))).get();
}

std::u32string DecodeUtf8(std::string_view text) {
  const std::string valid = ValidUtf8(text);
  std::u32string characters;
  for (const char* next = valid.c_str(); *next; next = g_utf8_next_char(next)) {
    characters.push_back(static_cast<char32_t>(g_utf8_get_char(next)));
  }
  return characters;
}

}  // namespace coloring
