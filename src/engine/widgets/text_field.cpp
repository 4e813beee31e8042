/*
 * Holds a keyboard for as long as the text is edited, and copies its text into the field and the
 * label at each update. The edit ends through EndEdit, whichever condition stops it.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/keyboard.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace coloring {

TextField::TextField(Config config) : _config(std::move(config)) { Show(); }

void TextField::SetText(std::string text) {
  if (text == Text()) return;
  _config.text = std::move(text);
  // Without a keyboard opened on the new text, the next update would put the old keyboard's text
  // back.
  if (IsEditing()) _keyboard = Keyboard::Open(Text());
  Show();
}

void TextField::OnTapped() {
  if (IsEditing()) return;
  _keyboard = Keyboard::Open(Text());
  Show();
}

void TextField::OnUpdate() {
  if (!IsEditing()) return;
  _config.text = _keyboard->Text();
  Show();
  if (_keyboard->IsDone() || IsTouchedElsewhere()) EndEdit();
}

void TextField::OnDisable() {
  Control::OnDisable();
  if (IsEditing()) EndEdit();
}

bool TextField::IsTouchedElsewhere() const {
  return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
    return touch.phase == TouchPhase::Began && !GetNode().Contains(touch.position);
  });
}

void TextField::EndEdit() {
  // The listeners get a copy, because they usually answer by setting the text.
  const std::string text = std::exchange(_keyboard, nullptr)->Text();
  // The keyboard is already released here, so Show draws no caret and a listener that calls
  // SetText does not open it again.
  _config.text = text;
  Show();
  OnEndEdit.Raise(text);
}

void TextField::Show() {
  if (_config.label) _config.label->SetText(IsEditing() ? Text() + "|" : Text());
}

}  // namespace coloring
