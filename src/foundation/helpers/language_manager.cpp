/*
 * Holds the code of the language in use and passes each change of it on to Localization, which
 * does the translating. OnCreate takes the code from the device and cuts it to the form used in
 * the app's list, because SelectNextLanguage looks it up there by exact match. The static lookups
 * use none of this state.
 */
#include "foundation/helpers/language_manager.h"

#include <algorithm>

#include "engine/text/localization.h"
#include "platform/device.h"

namespace coloring {

std::optional<std::string> LanguageManager::GetTranslatedText(std::string_view key) {
  return Localization::Translate(key);
}

std::string LanguageManager::GetTranslatedText(std::string_view key, std::string_view defaultText) {
  return GetTranslatedText(key).value_or(std::string(defaultText));
}

void LanguageManager::OnCreate() {
  _languageCode = Device::Get().Language();
  if (_languageCode.empty()) _languageCode = Localization::kEnglish.code;
  Localization::SetLanguage(_languageCode);
  // "de-AT" is shown as "de", so that is where the next step starts from.
  if (const std::string_view shown = Localization::CurrentLanguage().code; _languageCode.starts_with(shown)) {
    _languageCode = shown;
  }
}

void LanguageManager::SelectNextLanguage() {
  const auto& inAppLanguages = Localization::kLanguages;
  const auto* next = std::ranges::find(inAppLanguages, _languageCode, &Language::code);
  // The end test comes first, so the increment never steps past the end. A code that is not in the
  // list leads to the first language, as the last one does.
  if (next == inAppLanguages.end() || ++next == inAppLanguages.end()) next = inAppLanguages.begin();
  _languageCode = next->code;
  Localization::SetLanguage(_languageCode);
}

}  // namespace coloring
