// App-wide news of the finger: down, up, and held long enough to select what is under it.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/singleton.h"

namespace coloring {

class InputKeyManager : public Singleton<InputKeyManager> {
 public:
  enum class Buttons {
    ComplexColorPaletteSetVisible,
    ComplexColorPaletteSetInVisible,
    ColorPaletteHitColor,
    ColorPaletteExtendedHitColor,
    Gradient,
    SelectBarSetInVisible,
    FillSettingsSetInVisible,
    FillSettingsSetVisible,
  };

  static constexpr float TOUCH_WAIT_BEFORE_SELECT_TIME = 0.4f;

  static inline StaticEvent<> OnTouchDown;
  static inline StaticEvent<> OnTouchUp;
  static inline StaticEvent<> OnTouchHoldToSelect;  // Once per touch, whether or not the finger moves.
  static inline StaticEvent<Buttons> OnButtonPressed;

  void UserPressedButton(Buttons button) { OnButtonPressed.Raise(button); }
  void ResetTouchTimeSingleTouch() { _touchTimeSingleTouchStartTime.reset(); }

 private:
  void OnUpdate() override;

  bool _touchDown = false;
  std::optional<double> _touchTimeSingleTouchStartTime;
  bool _touchHoldToSelectEventSent = false;
};

}  // namespace coloring
