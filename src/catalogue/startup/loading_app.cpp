#include "catalogue/startup/loading_app.h"

#include "engine/core/clock.h"
#include "engine/scene/scene.h"

namespace coloring {

Task LoadingApp::LoadMainScene() {
  constexpr int kEarliestUnloadFrame = 20;
  Scene::Load(kMainScene);
  while (!Scene::IsLoaded(kMainScene) || Clock::FrameCount() < kEarliestUnloadFrame) co_await NextFrame();
  Scene::Unload(kLoadingScene);
}

}  // namespace coloring
