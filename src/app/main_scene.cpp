/*
 * StartApp registers a builder for each of the two scenes and loads only the loading scene.
 * BuildMainScene then puts the main scene together: the foundation and the canvas stage come
 * first, then the screens, popups and services, and the window manager last. The parts meet
 * through the handles that the builders return and through ports such as PopupLayer and Navigator,
 * which are connected along the way.
 */
#include "app/main_scene.h"

#include "app/kit/shapes.h"
#include "app/screens/canvas_stage.h"
#include "app/screens/coloring/coloring_screen.h"
#include "app/screens/index_screen.h"
#include "app/screens/mandala_creator_screen.h"
#include "app/screens/page_lists.h"
#include "app/screens/popups.h"
#include "app/screens/screen_transitions.h"
#include "app/screens/splash_screen.h"
#include "app/screens/stamps_and_texts.h"
#include "app/theme.h"
#include "app/wiring/foundation.h"
#include "app/wiring/services.h"
#include "catalogue/init_coloringpage_index.h"
#include "catalogue/startup/app_start_delayed_method_handler.h"
#include "catalogue/startup/loading_app.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/scene.h"
#include "engine/widgets/touch_area.h"
#include "foundation/scene_layers.h"
#include "ui/navigation/window_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/shell/gui_selector.h"

namespace coloring {
namespace {

Node& AddUiLayer(Node& scene, std::string_view sortingLayer) {
  Node& root = Scene::AddUiRoot(scene, std::string(sortingLayer));
  root.SetSorting(sortingLayer);
  root.SetLayer(object_layer::kUI);
  return root;
}

Node& AddInputBlocker(Node& overlay) {
  Node& blocker = overlay.AddChild("InputBlocker", Placement::Fill());
  blocker.Add<TouchArea>();
  return blocker;
}

// Components are created in the order they are added here.
void BuildMainScene(Node& scene) {
  BuildFoundation(scene);
  // Stands before the canvas stage, whose builder hands this class a job for later.
  scene.AddChild("StartUpJobs").Add<AppStartDelayedMethodHandler>();

  // The handles of the stage go to the tools, the GUI selector, the mandala creator and the
  // services, so all of these have to follow it.
  const CanvasStage stage = BuildCanvasStage(scene);
  BuildStampAndTextTools(stage);
  // The selector gets the function that builds the coloring screen, not a finished screen.
  scene.AddChild("GUISelector")
      .Add<GUISelector>(GUISelector::Config{.coloringUiTemplate = BuildColoringScreen, .parent = stage.guiContainer});

  Node& screens = AddUiLayer(scene, sorting_layer::kScreens);
  const IndexScreen index = BuildIndexScreen(screens);
  Node& pageLists = kit::AddBackdrop(screens, "PageLists");

  // The popup layer is also the parent for what the mandala creator, the page lists and the
  // services add, so it must exist before them.
  const Popups popups = BuildPopups(AddUiLayer(scene, sorting_layer::kPopups));
  PopupLayer::Connect(popups.manager);
  Promotions::Connect(popups.manager);

  Node& guideLines = BuildMandalaCreator(stage, popups.layer);
  PageCatalogue::Connect(BuildPageLists(scene, pageLists, popups.layer));

  BuildServices(scene, *stage.guiContainer, popups.layer);

  Node& overlay = AddUiLayer(scene, sorting_layer::kOverlay);

  // Comes last because it takes parts from nearly every step above. The initializers run in the
  // order written, so the overlay gets the splash first and the input blocker after it.
  Navigator::Connect(scene.AddChild("WindowManager")
                         .Add<WindowManager>(WindowManager::Config{
                             .windowNavigation = BuildScreenTransitions(screens, index.panel, pageLists),
                             .splashLoader = BuildSplash(overlay),
                             .popupPrivacyPolicy = popups.privacyPanel,
                             .ReviewButton = index.reviewButton,
                             .designButton = index.designButton,
                             .BlockAllUserInputPanel = AddInputBlocker(overlay),
                             .MandalaCreationHelperLines = guideLines}));
}

}  // namespace

void StartApp() {
  // The scene builders refer to these layers by name, so they are defined before any scene is
  // loaded.
  Layers::DefineSortingLayers(sorting_layer::kBackToFront);
  // Beside the app, in a window wider or taller than it, lies more of its paper.
  Renderer::SetBandColor(theme::kPaper);
  Scene::Define(std::string(LoadingApp::kLoadingScene), BuildLoadingScene);
  Scene::Define(std::string(LoadingApp::kMainScene), BuildMainScene);
  Scene::Load(LoadingApp::kLoadingScene);
}

}  // namespace coloring
