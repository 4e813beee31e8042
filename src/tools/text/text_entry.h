// One opening of the keyboard for a text box. A box that shows the placeholder starts with an empty keyboard, and keeps
// the placeholder until something is typed.
#pragma once

#include <memory>
#include <string>

namespace coloring {

class Keyboard;
class TextObject;

// What a box says while it has no text of its own, in the current language.
std::string PlaceholderText();

class TextEntry {
 public:
  explicit TextEntry(const TextObject& box);

  bool IsDone() const;

  // Puts what has been typed so far into the box.
  void Update(TextObject& box);

  // The same for the last time. A blank box, which nobody could find again, gets the placeholder back.
  void Finish(TextObject& box);

 private:
  std::shared_ptr<Keyboard> _inputKeyboard;
  bool _initialExampleTextPresent = false;
};

}  // namespace coloring
