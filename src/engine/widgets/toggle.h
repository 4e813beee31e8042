// A control that a tap switches on or off, alone or as one of a group.
#pragma once

#include "engine/widgets/control.h"

namespace coloring {

class Toggle;

// At most one of its toggles is on.
class ToggleGroup : public Component {
 public:
  struct Config {
    bool allowSwitchOff = false;  // Whether a tap on the toggle that is on switches it off.
  };

  ToggleGroup() = default;
  explicit ToggleGroup(Config config) : _config(config) {}

  // Null if none is on.
  Toggle* ActiveToggle() const { return _active.Get(); }

 private:
  friend class Toggle;

  Config _config;
  Handle<Toggle> _active;
};

class Toggle : public Control {
 public:
  struct Config {
    bool isOn = false;
    Handle<ToggleGroup> group;
    Handle<Node> checkmark;  // Active while the toggle is on.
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
  Handle<Node> _checkmark;
  bool _isOn = false;
};

}  // namespace coloring
