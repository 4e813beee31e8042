// Keeps logic apart from motion: logic sets named triggers and booleans, and the screen that built the nodes says what
// each of them plays.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coloring {

class Animator : public Component {
 public:
  // A name may have several reactions; they run in the order they were given.
  void OnTrigger(const std::string& name, Action play);
  void OnBool(const std::string& name, std::function<void(bool)> play);

  // Plays late in the frame, unless it is reset before then.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Plays at once, if the value changes.
  void SetBool(const std::string& name, bool value);

  // For reactions that keep moving.
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

 private:
  struct Flag {
    bool value = false;
    Event<bool> changed;
  };

  void OnLateUpdate() override;

  std::map<std::string, Event<>> _triggers;
  std::map<std::string, Flag> _flags;
  std::vector<std::string> _pending;
  float _speed = 1;
};

}  // namespace coloring
