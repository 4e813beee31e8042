/*
 * Sorts SDL events by type. Fingers go to InputFeed at once, mouse events are queued in _mouse
 * until Feed, and keys and text go to the current Keyboard, if there is one. Positions become
 * screen pixels through the letterbox and size last given to SetWindow, so a resize has to reach
 * it before the events that follow.
 */
#include "platform/desktop/window/input_translator.h"

#include <SDL_events.h>
#include <SDL_touch.h>

#include "engine/core/input.h"
#include "engine/core/keyboard.h"

namespace coloring {
namespace {

using Kind = MouseEvent::Kind;

void TranslateKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
    // A held key repeats, and one long press would otherwise go back many times. The return comes
    // either way, so a back key never counts as another key.
    if (!key.repeat) InputFeed::PressBack();
    return;
  }
  InputFeed::PressOtherKey();
  const auto keyboard = Keyboard::Current();
  if (!keyboard) return;
  if (code == SDLK_BACKSPACE) keyboard->Backspace();
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) keyboard->Finish();
}

void TranslateText(const SDL_Event& event) {
  if (const auto keyboard = Keyboard::Current()) {
    if (event.type == SDL_TEXTINPUT) keyboard->Type(event.text.text);
    if (event.type == SDL_TEXTEDITING) keyboard->Compose(event.edit.text);
    if (event.type == SDL_TEXTEDITING_EXT && event.editExt.text) keyboard->Compose(event.editExt.text);
  }
  // SDL leaves this event's text to the receiver, so it is freed even when no keyboard took it.
  if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
}

// A touchpad reports fingers too, but they are not on the screen.
bool IsTouchpad(SDL_TouchID device) {
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
  return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

void InputTranslator::SetWindow(Letterbox letterbox, glm::vec2 sizeInPoints) {
  _letterbox = letterbox;
  _sizeInPoints = sizeInPoints;
}

void InputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TranslateFinger(event);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return TranslateMouse(event);
    case SDL_KEYDOWN:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT:
      return TranslateText(event);
    default:
      return;
  }
}

void InputTranslator::ForgetFingers() {
  _mouse = {};
  _fingerIds.clear();
}

void InputTranslator::TranslateFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  const std::pair key(finger.touchId, finger.fingerId);
  const glm::vec2 position = _letterbox.ToScreen({finger.x, finger.y});
  const auto known = _fingerIds.find(key);
  if (known == _fingerIds.end()) {
    // Only a press on something other than a touchpad enters the map. So all of a touchpad's
    // events end here, and so do the moves of a finger that was down at ForgetFingers, until it is
    // pressed anew.
    if (event.type != SDL_FINGERDOWN || IsTouchpad(finger.touchId)) return;
    // Counts up from kFingerId, which is 0: the first real finger is 1, clear of the mouse's 0, -1
    // and -2. ForgetFingers leaves the counter alone, so old ids do not come back.
    _fingerIds[key] = ++_lastFingerId;
    InputFeed::FingerDown(_lastFingerId, position);
  } else if (event.type == SDL_FINGERUP) {
    InputFeed::FingerUp(known->second);
    _fingerIds.erase(known);
  } else {
    InputFeed::FingerMove(known->second, position);
  }
}

void InputTranslator::TranslateMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    _mouse.Add({Kind::Move, MouseToScreen(event.motion.x, event.motion.y)});
  } else if (event.type == SDL_MOUSEWHEEL) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    _mouse.Add({Kind::Wheel, MouseToScreen(wheel.mouseX, wheel.mouseY), {wheel.preciseX, wheel.preciseY}});
  } else {
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    const glm::vec2 position = MouseToScreen(event.button.x, event.button.y);
    if (event.button.button == SDL_BUTTON_LEFT) _mouse.Add({isDown ? Kind::LeftDown : Kind::LeftUp, position});
    if (event.button.button == SDL_BUTTON_RIGHT) _mouse.Add({isDown ? Kind::RightDown : Kind::RightUp, position});
  }
}

glm::vec2 InputTranslator::MouseToScreen(int x, int y) const {
  // The half moves from the point's corner to its middle: in a window 100 points wide, x 0 becomes
  // 0.005 and x 99 becomes 0.995.
  return _letterbox.ToScreen((glm::vec2(x, y) + 0.5f) / _sizeInPoints);
}

}  // namespace coloring
