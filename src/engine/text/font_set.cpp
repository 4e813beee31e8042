/*
 * Gives Pango a fontconfig configuration of its own, filled with the font files from the
 * resources, and answers which characters a font has. The constructor builds in a fixed order:
 * rules and fonts, then the font map on top of them, then the context with its text options.
 * Font::HasCharacter asks the one FontSet of the run.
 */
#include "engine/text/font_set.h"

#include <pango/pangocairo.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/resources.h"

namespace coloring {
namespace {

// Stands in for an empty family, and follows the chosen family in each list from FamilyList.
constexpr const char* kDefaultFamily = "DejaVu Sans";
constexpr const char* kFurtherFallbacks = "Lohit Devanagari,WenQuanYi Micro Hei";

// Slants a font that has no italic, and thickens one that is lighter than what was asked for.
constexpr const char* kSynthesisRules = R"(<fontconfig>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix>
    </edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
  </match>
  <match target="font">
    <test target="pattern" name="weight" compare="more"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
  </match>
</fontconfig>)";

PerRun<FontSet> fontSet;

const FcChar8* AsFcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

const char* FamilyOf(const Font& font) { return font.family.empty() ? kDefaultFamily : font.family.c_str(); }

}  // namespace

FontSet& FontSet::Get() { return *fontSet; }

FontSet::FontSet() : _config(FcConfigCreate()) {
  FcConfigParseAndLoadFromMemory(_config.get(), AsFcText(kSynthesisRules), FcTrue);
  for (const std::string& path : Resources::List("Fonts")) {
    const std::optional<std::string> file = Resources::Locate(path);
    // A font that cannot be found or read is logged and skipped; the others still load.
    if (!file || !FcConfigAppFontAddFile(_config.get(), AsFcText(file->c_str()))) Log::Error("Cannot load {}", path);
  }
  // A font map works with the current configuration, and would load the system's if there were none.
  FcConfigSetCurrent(_config.get());
  // The FreeType kind is asked for by name because it finds its fonts through fontconfig, which
  // Pango's default on some platforms does not.
  _fontMap.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));

  _context.reset(pango_font_map_create_context(_fontMap.get()));
  // A fixed language keeps the choice of fonts and shapes from following the locale of the device.
  pango_context_set_language(Context(), pango_language_from_string("en"));
  // Fractional positions and no hinting keep the proportions of a text the same at each size;
  // rounding to whole pixels would change its widths unevenly.
  pango_context_set_round_glyph_positions(Context(), FALSE);
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(Context(), options.get());
}

// The body runs before the members are released, so the configuration stops being the current one
// first.
FontSet::~FontSet() { FcConfigSetCurrent(nullptr); }

// Pango tries the families in order for each character the earlier ones lack. An empty family
// yields the default twice, which adds nothing to the search.
std::string FontSet::FamilyList(const Font& font) {
  return fmt::format("{},{},{}", FamilyOf(font), kDefaultFamily, kFurtherFallbacks);
}

// Looks through the added font files only, and passes over the fallbacks. One face of the family
// with the character is enough, whatever its weight, so isBold plays no part. The strings and sets
// that fontconfig hands out belong to the pattern and must not be freed here.
bool FontSet::Covers(const Font& font, char32_t character) const {
  const FcFontSet* faces = FcConfigGetFonts(_config.get(), FcSetApplication);
  for (int i = 0; faces && i < faces->nfont; ++i) {
    FcChar8* family = nullptr;
    FcCharSet* characters = nullptr;
    if (FcPatternGetString(faces->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
        FcStrCmpIgnoreCase(family, AsFcText(FamilyOf(font))) == 0 &&
        FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
        FcCharSetHasChar(characters, character)) {
      return true;
    }
  }
  return false;
}

bool Font::HasCharacter(char32_t character) const { return FontSet::Get().Covers(*this, character); }

}  // namespace coloring
