// Shows the one panel of the bottom bar that belongs to the GUI mode.
#pragma once

#include "engine/scene/component.h"

namespace coloring {

class BottomBarView : public Component {
 public:
  struct Config {
    Handle<Node> ColoringGUI;
    Handle<Node> CreateMandalaGUI;
    Handle<Node> ShareOnFinishGUI;
  };

  explicit BottomBarView(Config config) : _config(std::move(config)) {}

 private:
  void OnCreate() override;
  void ShowGuiMode();

  Config _config;
};

}  // namespace coloring
