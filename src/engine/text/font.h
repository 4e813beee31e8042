// One of the typefaces in the resource folder Fonts/. What it lacks is drawn in a fallback font.
#pragma once

#include <string>

namespace coloring {

struct Font {
  std::string name;     // What the app calls it, in saved files too.
  std::string family;   // As the font file has it. Empty is the first fallback font.
  bool isBold = false;  // Its ordinary look is the family's bold; the bold style then thickens that further.

  // In the font itself, not counting the fallback fonts.
  bool HasCharacter(char32_t character) const;

  bool operator==(const Font&) const = default;
};

// Flags, combined with |. The numbers are stored in files.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, Underline = 4 };

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(FontStyle style, FontStyle flag) { return (style | flag) == style; }

}  // namespace coloring
