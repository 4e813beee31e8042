/*
 * Puts the coloring screen together under an inactive root: the bars in one container, the popups
 * in another over it, and the controllers in a last node. The bottom bar is built first because
 * UI2020MainController takes its handles, and the top bar's controller in turn takes the main
 * controller.
 */
#include "app/screens/coloring/coloring_screen.h"

#include "app/kit/buttons.h"
#include "app/screens/coloring/bottom_bar.h"
#include "app/screens/coloring/panels.h"
#include "app/screens/coloring/tutorial.h"
#include "ui/shell/top_bar.h"
#include "ui/shell/ui2020_main_controller.h"

namespace coloring {
namespace {

// Its home and OK serve the mandala creator too.
void AddTopBar(Node& master, Node& controllers, UI2020MainController& main) {
  auto& bar = controllers.Add<TopBarController>(main);
  const auto add = [&](std::string name, glm::vec2 corner, const kit::RoundLook& look, Action onClick) -> Node& {
    return kit::AddRoundButton(master, std::move(name), kit::InCorner(corner), look, std::move(onClick)).GetNode();
  };
  // Home and BackToColoring lie in the same corner, so only one of them should show at a time. The
  // view gets all three buttons for that reason.
  controllers.Add<TopBarView>(TopBarView::Config{
      .OKButton = add("Ok", anchor::kTopRight, {"check-lg", theme::kTeal, kWhite}, [&bar] { bar.OKButtonClicked(); }),
      .HomeButton = add("Home", anchor::kTopLeft, {"house-fill"}, [&bar] { bar.HomeButtonClicked(); }),
      .BackButton = add("BackToColoring", anchor::kTopLeft, {"arrow-left"},
                        [&bar] { bar.HandleBackButtonWhileInFinishScreen(); })});
}

}  // namespace

Node& BuildColoringScreen(Node& parent) {
  Node& screen = parent.AddInactiveChild("ColoringScreen", Placement::Fill());
  Node& master = screen.AddChild("MasterContainer", Placement::Fill());
  Node& panels = screen.AddChild("Panels", Placement::Fill());
  Node& controllers = screen.AddChild("Controllers");

  const BottomBar bar = BuildBottomBar(master, controllers);
  auto& main = controllers.Add<UI2020MainController>(UI2020MainController::Config{
      .MasterContainer = master, .textCont = bar.fonts, .bottomBarController = bar.controller});
  AddTopBar(master, controllers, main);

  // The tutorial needs a node from the palette, and the search result is dereferenced at once. So
  // the bottom bar must be built before this, and renaming that shade breaks it.
  BuildTutorial(master, *master.FindDescendant("Shade10"), controllers);

  BuildPanels(panels, controllers);
  return screen;
}

}  // namespace coloring
