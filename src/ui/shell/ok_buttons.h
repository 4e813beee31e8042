// When there is something to say OK to, and the OK buttons for a layout that keeps them in view and only lights them
// up.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace coloring {

class UI2020MainController;

// Not on arriving at the canvas; then while the drawing has something to undo or something unsaved; in the creator,
// while a mandala is ready.
void FollowWhetherOkApplies(Component& owner, const std::function<void(bool applies)>& listener);

// Home and OK as one group, which gives way to the finish screen's buttons.
class HomeOKView : public Component {
 public:
  struct Config {
    Handle<Node> OkButtonActiveIndicator;
    Handle<Node> CreateColoringScreenButtons;
    Handle<Node> FinishScreenButtons;
    Handle<UI2020MainController> mainController;
  };

  explicit HomeOKView(Config config) : _config(std::move(config)) {}

  void OKButtonClicked();
  void setOkButtonActive(bool status);

 private:
  void OnCreate() override;
  void ShowGuiMode();

  Config _config;
  bool _isOKButtonActive = false;
};

// An OK of its own, which always leads to the finish, and is lit while the drawing has something to undo or unsaved.
class OKButtonView : public Component {
 public:
  explicit OKButtonView(Handle<Node> activeIndicator) : _activeIndicator(std::move(activeIndicator)) {}

  void handleClick() const;
  void setOkButtonActive(bool active);

 private:
  void OnStart() override;

  Handle<Node> _activeIndicator;
  bool _isActive = false;
};

}  // namespace coloring
