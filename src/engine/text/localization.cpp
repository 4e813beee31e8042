/*
 * Merges the translation files into one table from term to texts by language code, and answers
 * lookups from it. A lookup tries the current language first and English second. A change of
 * language is stored before it is announced, so a subscriber that looks its texts up again gets
 * the new ones.
 */
#include "engine/text/localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace coloring {
namespace {

using TextsByCode = std::map<std::string, std::string, std::less<>>;

struct Translations {
  Translations() {
    for (const std::string& path : Resources::List("translations")) {
      if (path.ends_with(".json")) Load(path);
    }
  }

  void Load(const std::string& path) {
    try {
      // An unreadable file counts as empty, which the parser rejects, so it ends up in the log
      // like malformed JSON.
      const Bytes file = Resources::Read(path).value_or(Bytes{});
      // A merge keeps the entry that is already there: if two files hold the same term, the one
      // loaded first supplies all its languages.
      byTerm.merge(nlohmann::json::parse(AsText(file)).get<decltype(byTerm)>());
    } catch (const nlohmann::json::exception& error) {
      Log::Error("Cannot read {}: {}", path, error.what());
    }
  }

  std::map<std::string, TextsByCode, std::less<>> byTerm;
};

PerRun<Translations> translations;
PerRun<Language> current{Localization::kEnglish};

}  // namespace

std::optional<Language> Localization::FindLanguage(std::string_view code) {
  const auto* language = std::ranges::find(kLanguages, code, &Language::code);
  return language == kLanguages.end() ? std::nullopt : std::optional(*language);
}

Language Localization::CurrentLanguage() { return *current; }

void Localization::SetLanguage(std::string_view code) {
  // Without a separator the whole code stays. "pt-BR" is found as it stands; "de-AT" is not, and
  // becomes "de".
  const std::string_view withoutRegion = code.substr(0, code.find_first_of("-_"));
  const Language language = FindLanguage(code).value_or(FindLanguage(withoutRegion).value_or(kEnglish));
  if (std::exchange(*current, language) != language) OnLanguageChanged.Raise();
}

std::optional<std::string> Localization::Translate(std::string_view term) {
  const auto known = translations->byTerm.find(term);
  if (known == translations->byTerm.end()) return std::nullopt;
  const TextsByCode& texts = known->second;
  for (const std::string_view code : {current->code, kEnglish.code}) {
    if (const auto text = texts.find(code); text != texts.end()) return text->second;
  }
  return std::nullopt;
}

std::vector<std::string> Localization::Terms() {
  std::vector<std::string> terms;
  for (const auto& [term, texts] : translations->byTerm) terms.push_back(term);
  return terms;
}

}  // namespace coloring
