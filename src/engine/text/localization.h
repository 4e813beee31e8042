// The app's texts in the current language, from the resources translations/*.json:
// {"Term": {"en": "…", "nl": "…", …}, …}
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace coloring {

struct Language {
  std::string_view code;
  std::string_view nativeName;

  bool operator==(const Language&) const = default;
};

class Localization {
 public:
  static constexpr Language kEnglish{"en", "English"};
  static constexpr std::array<Language, 8> kLanguages{{{"nl", "Nederlands"},
                                                       kEnglish,
                                                       {"pt", "Português"},
                                                       {"pt-BR", "Português (Brasil)"},
                                                       {"de", "Deutsch"},
                                                       {"fr", "Français"},
                                                       {"es", "Español"},
                                                       {"it", "Italiano"}}};

  static inline StaticEvent<> OnLanguageChanged;

  // By its exact code.
  static std::optional<Language> FindLanguage(std::string_view code);

  // English at the start of a run.
  static Language CurrentLanguage();

  // A region that has no texts of its own ("de-AT") gets those of its language, and an unknown language English.
  static void SetLanguage(std::string_view code);

  // In the current language, or else in English. Nothing for a term that is not known. Right-to-left text needs no
  // special treatment: labels lay it out.
  static std::optional<std::string> Translate(std::string_view term);

  // The same, but an unknown term stands for itself.
  static std::string Text(std::string_view term) { return Translate(term).value_or(std::string(term)); }

  static bool HasTerm(std::string_view term) { return Translate(term).has_value(); }
  static std::vector<std::string> Terms();  // Sorted.
};

}  // namespace coloring
