// Chooses the language at the start, steps through the app's languages, and translates terms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/singleton.h"

namespace coloring {

class LanguageManager : public Singleton<LanguageManager> {
 public:
  static std::optional<std::string> GetTranslatedText(std::string_view key);
  static std::string GetTranslatedText(std::string_view key, std::string_view defaultText);

  // For this run only: the next one starts in the device's language again.
  void SelectNextLanguage();

 private:
  void OnCreate() override;

  std::string _languageCode;
};

}  // namespace coloring
