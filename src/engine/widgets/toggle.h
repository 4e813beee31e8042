// A control that a tap switches on or off, alone or as one of a group.
#pragma once

#include "engine/widgets/control.h"

namespace coloring {

class Toggle;

// At most one of its toggles is on, and a tap does not switch that one off.
class ToggleGroup : public Component {
 public:
  // Null if none is on.
  Toggle* ActiveToggle() const { return _active.Get(); }

 private:
  friend class Toggle;

  Handle<Toggle> _active;
};

class Toggle : public Control {
 public:
  struct Config {
    bool isOn = false;
    Handle<ToggleGroup> group;
  };

  Event<bool> OnValueChanged;

  Toggle() = default;
  explicit Toggle(const Config& config);

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);

  // Only this toggle stays silent; the one of its group that goes off still says so.
  void SetIsOnWithoutNotify(bool on);

 private:
  void OnTapped() override;

  Handle<ToggleGroup> _group;
  bool _isOn = false;
};

}  // namespace coloring
