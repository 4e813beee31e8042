// The buttons of the finish popup.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/sharing/share_on_finish_controller.h"

namespace coloring {

class PopupView;

class FinishPopupView : public Component {
 public:
  struct Config {
    // Its ShowThoseInstalled is called when the view is created.
    ShareOnFinishController::Config appButtons;
    // Used by the close, puzzle and home buttons; sharing does not close the popup from here.
    Handle<PopupView> PUView;
  };

  explicit FinishPopupView(Config config) : _config(std::move(config)) {}

  // The method is handed on unchanged.
  void SharePageWithMethod(const std::string& method);
  void ClosePopup();
  void handlePuzzleButton();
  void handleHomeButton();

 private:
  void OnCreate() override;

  Config _config;
};

}  // namespace coloring
