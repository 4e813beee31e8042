// The share and puzzle buttons of the finish screen.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace coloring {

class ShareOnFinishController : public Component {
 public:
  // Each is hidden until its app is found.
  struct Config {
    Handle<Node> FBButton;
    Handle<Node> WhatsAppButton;

    void ShowThoseInstalled() const;
  };

  explicit ShareOnFinishController(Config config) : _config(std::move(config)) {}

  static void SharePageWithMethod(const std::string& method);
  // Shares the open drawing in that way, and reports the button under the analytics category of the screen it is on.
  static void ShareOpenDrawing(const std::string& method, std::string_view category);
  static void TryPuzzle();

 private:
  void OnCreate() override { _config.ShowThoseInstalled(); }

  Config _config;
};

}  // namespace coloring
