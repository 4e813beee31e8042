// The fonts that a text box can have, and which of them suits a text.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/label.h"

namespace coloring {

enum class FontSelectionMode { Latin, NonLatin };

// The look of a text box at rest, and while it is selected.
enum class FontMaterial { Normal, Outline };

struct TextFont {
  Font font;
  Label::Outline defaultMaterial;
  Label::Outline outlineMaterial;
};

struct TextFonts {
  std::vector<TextFont> latinFonts;  // The first is the default.
  TextFont nonLatinFont;

  // A name that no Latin font has gives the default.
  const TextFont& Find(std::string_view name, bool nonLatin) const;

  // False if the text has letters, and neither its present Latin font nor the default one has any of them.
  bool SuitsLatinFonts(std::string_view text, const Font& current) const;
};

// Toggles the flag that the button is named after: "Bold", "Italic" or "Underline". Nothing for any other name.
std::optional<FontStyle> ToggledStyle(FontStyle style, std::string_view buttonName);

}  // namespace coloring
