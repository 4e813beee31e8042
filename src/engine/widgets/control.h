// The base of buttons, toggles, sliders and text fields. A control takes the touches over its node's rectangle, obeys
// one finger at a time, and draws nothing: its look follows its events.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/widgets/pointer_handlers.h"
#include "engine/widgets/touch_area.h"

namespace coloring {

class Control : public TouchArea, public PressHandler {
 public:
  Event<bool> OnPressed;

  bool IsPressed() const { return _finger.has_value(); }

 protected:
  // Whether the event comes from the finger that holds this control.
  bool IsHeldBy(const PointerEvent& event) const { return _finger == event.fingerId; }

  virtual void OnTapped() {}

  void OnDisable() override { LetGo(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnClickCancelled(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void LetGo();

  std::optional<int> _finger;
  bool _holderJustLifted = false;
};

}  // namespace coloring
