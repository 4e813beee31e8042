#include "tools/text/text_fonts.h"

#include <algorithm>

#include "engine/text/utf8.h"
#include "foundation/model/text_save_object.h"

namespace coloring {
namespace {

// They occur in texts of any script, so they say nothing about it.
constexpr std::u32string_view specialCharacters = U" !¡\"#$€%&()*+,-./:;<=≠>?¿@[\\]^_{|}~`'—ˇ´°¨˝¸˙ˉ0123456789";
static_assert(specialCharacters.size() == 56);

}  // namespace

const TextFont& TextFonts::Find(std::string_view name, bool nonLatin) const {
  if (nonLatin) return nonLatinFont;
  const auto found = std::ranges::find_if(latinFonts, [name](const TextFont& each) { return each.font.name == name; });
  return found == latinFonts.end() ? latinFonts.front() : *found;
}

bool TextFonts::SuitsLatinFonts(std::string_view text, const Font& current) const {
  // The non-Latin font has no say: it has Cyrillic itself, and would send such a text back with every other letter.
  const Font& latinFont = Find(current.name, false).font;
  std::u32string letters = DecodeUtf8(text);
  std::erase_if(letters, [](char32_t character) { return specialCharacters.find(character) != std::u32string::npos; });
  return letters.empty() || std::ranges::any_of(letters, [&](char32_t letter) {
           return latinFont.HasCharacter(letter) || latinFonts.front().font.HasCharacter(letter);
         });
}

std::optional<FontStyle> ToggledStyle(FontStyle style, std::string_view buttonName) {
  for (const FontStyle flag : {FontStyle::Bold, FontStyle::Italic, FontStyle::Underline}) {
    const int bit = static_cast<int>(flag);
    if (FontStyleName(bit) == buttonName) return static_cast<FontStyle>(static_cast<int>(style) ^ bit);
  }
  return std::nullopt;
}

}  // namespace coloring
