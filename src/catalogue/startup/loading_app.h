// The script of the small scene that the app starts in: loads the main scene on top of it, then steps aside.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace coloring {

class LoadingApp : public Component {
 public:
  static constexpr std::string_view kLoadingScene = "_Loading";
  static constexpr std::string_view kMainScene = "_MainScene";

 private:
  void OnStart() override { StartTask(LoadMainScene()); }
  static Task LoadMainScene();
};

}  // namespace coloring
