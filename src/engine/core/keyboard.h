// Text entry, modelled as an on-screen keyboard: it is opened with a text, edits it, and reports when it is done.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace coloring {

// One opening of the keyboard. It stays open until it is done, another is opened, or its holder lets go of it.
class Keyboard {
 public:
  static std::shared_ptr<Keyboard> Open(std::string text);

  // The open one, for the host to type into.
  static std::shared_ptr<Keyboard> Current();

  // UTF-8, with what an input method is still composing at its end.
  std::string Text() const { return _text + _composition; }
  bool IsActive() const { return !_isDone; }
  bool IsDone() const { return _isDone; }

  void Type(std::string_view text);
  void Compose(std::string_view unfinishedText);
  void Backspace();
  // Drops what follows the first `size` bytes of the text, which must end a character, as a full field takes no more.
  void Truncate(std::size_t size);
  void Finish() { _isDone = true; }

 private:
  std::string _text;
  std::string _composition;
  bool _isDone = false;
};

}  // namespace coloring
