/*
 * Polls the pointer every frame and turns it into down, hold and up events, each raised once per
 * touch.
 */
#include "canvas/input_key_manager.h"

#include "engine/core/clock.h"
#include "engine/core/input.h"

namespace coloring {

void InputKeyManager::OnUpdate() {
  if (Input::TouchCount() != 1 && !Input::PointerHeld()) {
    if (std::exchange(_touchDown, false)) OnTouchUp.Raise();
    _touchHoldToSelectEventSent = false;
    ResetTouchTimeSingleTouch();
    return;
  }
  if (!std::exchange(_touchDown, true)) OnTouchDown.Raise();
  if (!_touchTimeSingleTouchStartTime) _touchTimeSingleTouchStartTime = Clock::RealTime();
  // A touch first seen at 10.0 s raises the hold event in the first frame past 10.4 s.
  const bool isHeld = Clock::RealTime() - *_touchTimeSingleTouchStartTime > TOUCH_WAIT_BEFORE_SELECT_TIME;
  if (isHeld && !std::exchange(_touchHoldToSelectEventSent, true)) OnTouchHoldToSelect.Raise();
}

}  // namespace coloring
