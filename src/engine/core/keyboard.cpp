/*
 * Edits a committed text and a separate composition, for one keyboard at a time. Only a weak
 * reference is kept here, so the caller of Open owns the keyboard and closes it by letting go.
 */
#include "engine/core/keyboard.h"

#include "engine/core/per_run.h"

namespace coloring {
namespace {

PerRun<std::weak_ptr<Keyboard>> opened;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::shared_ptr<Keyboard> Keyboard::Open(std::string text) {
  if (const auto previous = Current()) previous->Finish();
  auto keyboard = std::make_shared<Keyboard>();
  keyboard->_text = std::move(text);
  *opened = keyboard;
  return keyboard;
}

std::shared_ptr<Keyboard> Keyboard::Current() {
  auto keyboard = opened->lock();
  return keyboard && keyboard->IsActive() ? keyboard : nullptr;
}

void Keyboard::Type(std::string_view text) {
  _composition.clear();
  _text += text;
}

void Keyboard::Compose(std::string_view unfinishedText) { _composition = unfinishedText; }

// Strips continuation bytes, then the lead byte: a two-byte "é" goes as a whole.
void Keyboard::Backspace() {
  while (!_text.empty() && IsContinuationByte(_text.back())) _text.pop_back();
  if (!_text.empty()) _text.pop_back();
}

void Keyboard::Truncate(std::size_t size) {
  if (size <= _text.size()) {
    _text.resize(size);
    _composition.clear();
  } else if (size < _text.size() + _composition.size()) {
    // With 5 bytes of text, 4 of composition and a size of 7, 2 composed bytes remain.
    _composition.resize(size - _text.size());
  }
}

}  // namespace coloring
