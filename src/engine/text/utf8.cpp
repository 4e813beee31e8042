/*
 * Repairs and decodes UTF-8 through GLib, and counts or cuts valid text by finding the bytes that
 * start a character.
 */
#include "engine/text/utf8.h"

#include <glib.h>

#include <algorithm>

#include "engine/core/owned.h"

namespace coloring {
namespace {

bool StartsACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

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

std::size_t CountCharacters(std::string_view text) { return std::ranges::count_if(text, StartsACharacter); }

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t started = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cut falls where the first unwanted character starts: for "éa" and a count of 1 that is
    // byte 2. A text with no more than count characters never gets there and comes back whole.
    if (StartsACharacter(text[i]) && started++ == count) return text.substr(0, i);
  }
  return text;
}

}  // namespace coloring
