#include "tools/text/text_entry.h"

#include "engine/core/keyboard.h"
#include "engine/core/log.h"
#include "engine/text/utf8.h"
#include "foundation/helpers/language_manager.h"
#include "foundation/model/text_save_object.h"
#include "foundation/storage/record_lists.h"
#include "tools/text/text_object.h"

namespace coloring {

std::string PlaceholderText() { return LanguageManager::GetTranslatedText("TextTool.InitialText").value_or(""); }

TextEntry::TextEntry(const TextObject& box)
    : _inputKeyboard(Keyboard::Open(box.ParsedText() == PlaceholderText() ? "" : box.ParsedText())),
      _initialExampleTextPresent(_inputKeyboard->Text().empty()) {}

bool TextEntry::IsDone() const { return _inputKeyboard->IsDone(); }

void TextEntry::Update(TextObject& box) {
  std::string text = _inputKeyboard->Text();
  // A full box takes no more, and its keyboard keeps nothing that the box does not show.
  if (const std::size_t fits = FirstCharacters(text, kLongestText).size(); fits < text.size()) {
    _inputKeyboard->Truncate(fits);
    text.resize(fits);
  }
  // Only what the saved drawing can keep, so that the box looks the same when it is opened again.
  std::string typed = KeepXmlCharacters(text);
  if (_initialExampleTextPresent && typed.empty()) return;
  _initialExampleTextPresent = false;
  if (typed == box.Text()) return;
  box.SetText(std::move(typed));
  box.OnTypeText();
}

void TextEntry::Finish(TextObject& box) {
  Log::Info("Text Keyboard closed..");
  Update(box);
  if (box.ParsedText().find_first_not_of(' ') != std::string::npos) return;
  box.SetText(PlaceholderText());
  box.OnTypeText();
}

}  // namespace coloring
