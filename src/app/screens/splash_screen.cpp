#include "app/screens/splash_screen.h"

#include "app/kit/shapes.h"
#include "app/kit/text.h"
#include "catalogue/startup/loading_app.h"
#include "catalogue/startup/splash_loader.h"
#include "engine/scene/scene.h"

namespace coloring {
namespace {

// Only a first start with a slow network waits this long: later ones begin with the values that were kept.
constexpr float kSecondsWaitForSettings = 2;

Image& DressAsSplash(Node& backdrop) {
  kit::AddAppTitle(backdrop, 540);
  return kit::AddPicture(backdrop, "Pictures/splash", Placement::At(anchor::kCenter, {0, 110}, {280, 280}));
}

}  // namespace

// On the lowest layer, so that it never lies over a main scene that is ready before it is unloaded.
void BuildLoadingScene(Node& scene) {
  DressAsSplash(kit::AddBackdrop(Scene::AddUiRoot(scene, "Loading"), "LoadingScreen"));
  scene.Add<LoadingApp>();
}

Node& BuildSplash(Node& overlay) {
  Node& splash = kit::AddBackdrop(overlay, "Splash");
  splash.SetActive(false);
  splash.Add<SplashLoader>(SplashLoader::Config{DressAsSplash(splash), kSecondsWaitForSettings});
  return splash;
}

}  // namespace coloring
