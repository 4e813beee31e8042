// Has the coloring screen built a little after the start, when nothing more urgent needs the time.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace coloring {

class GUISelector : public Component {
 public:
  struct Config {
    std::function<Node&(Node& parent)> coloringUiTemplate;  // Gives an inactive node.
    Handle<Node> parent;
  };

  explicit GUISelector(Config config) : _config(std::move(config)) {}

 private:
  void OnCreate() override;

  void InstantiateColoringUI();
  void InitializeColoringUI();

  Config _config;
  Handle<Node> _instance;
};

}  // namespace coloring
