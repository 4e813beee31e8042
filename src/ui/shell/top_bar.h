// The buttons above the canvas: home and OK, or the way back from the finish screen.
#pragma once

#include "engine/scene/component.h"

namespace coloring {

class UI2020MainController;

class TopBarView : public Component {
 public:
  struct Config {
    Handle<Node> OKButton;
    Handle<Node> HomeButton;
    Handle<Node> BackButton;
  };

  explicit TopBarView(Config config) : _config(std::move(config)) {}

  void showOkButton(bool status);

 private:
  void OnCreate() override;
  void ShowGuiMode();

  Config _config;
};

class TopBarController : public Component {
 public:
  explicit TopBarController(Handle<UI2020MainController> mainController) : _mainController(std::move(mainController)) {}

  void HomeButtonClicked();
  void OKButtonClicked();
  void HandleBackButtonWhileInFinishScreen();

 private:
  Handle<UI2020MainController> _mainController;
};

}  // namespace coloring
