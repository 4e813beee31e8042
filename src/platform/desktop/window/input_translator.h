// Turns SDL's touch, mouse and keyboard events into the engine's fingers, back key and text entry.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/desktop/window/letterbox.h"
#include "platform/desktop/window/mouse_fingers.h"

union SDL_Event;

namespace coloring {

class InputTranslator {
 public:
  void SetWindow(Letterbox letterbox, glm::vec2 sizeInPoints);

  // Other events than input are ignored.
  void Translate(const SDL_Event& event);

  // After the frame's last event.
  void Feed() { _mouse.Feed(); }

  // The engine has lifted every finger.
  void ForgetFingers();

 private:
  void TranslateFinger(const SDL_Event& event);
  void TranslateMouse(const SDL_Event& event);
  glm::vec2 MouseToScreen(int x, int y) const;

  Letterbox _letterbox;
  glm::vec2 _sizeInPoints{1, 1};
  MouseFingers _mouse;
  std::map<std::pair<std::int64_t, std::int64_t>, int> _fingerIds;  // By SDL's device and finger.
  int _lastFingerId = MouseFingers::kFingerId;
};

}  // namespace coloring
