// The panel of one popup. Its node stays active; the popups' animator shows and hides what is on it.
#pragma once

#include <string>

#include "engine/scene/animator.h"
#include "foundation/ports/popup_layer.h"

namespace coloring {

class PopupScreen : public Component {
 public:
  struct Config {
    PopupType Type = PopupType::none;
    std::string TriggerName;  // The animator's boolean that shows this panel.
  };

  explicit PopupScreen(Config config) : _config(std::move(config)) {}

  static PopupType CurrentlyOpenPopup() { return *currentlyOpenPopup; }
  static void SetCurrentlyOpenPopup(PopupType type) { *currentlyOpenPopup = type; }

  PopupType Type() const { return _config.Type; }
  bool Shown() const { return _shown; }

  virtual void Show();
  void Hide(bool instantHide);

 protected:
  void OnCreate() override;

 private:
  static inline PerRun<PopupType> currentlyOpenPopup{PopupType::none};
  static inline PerRun<Handle<Animator>> popupAnimator;

  Config _config;
  bool _shown = false;
};

}  // namespace coloring
