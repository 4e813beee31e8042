#include "app/screens/coloring/panels.h"

#include "app/kit/dialog.h"
#include "app/kit/shapes.h"
#include "app/screens/coloring/color_picker_control.h"
#include "app/screens/coloring/finish.h"
#include "ui/palette/color_picker_view.h"
#include "ui/panels/popup_controller.h"
#include "ui/panels/popup_view.h"

namespace coloring {
namespace {

void AddQuestion(Node& container, PopupController::Config& config) {
  kit::Dialog dialog(container, "Question");
  dialog.CloseButton([] { PopupController::Instance()->HandlePressX(); });
  config.TitleLocalize = dialog.Heading("images", theme::kTeal, "");
  config.DescriptionLocalize = dialog.Text("");
  dialog.YesNo([] { PopupController::Instance()->HandlePressYes(); },
               [] { PopupController::Instance()->HandlePressNo(); });
  config.YesNoPopupPanel = dialog.Card();
}

void AddColorPicker(Node& container, PopupController::Config& config) {
  kit::Dialog dialog(container, "ColorPickerPopup");
  dialog.CloseButton([view = config.pUView] { view->tryCloseCurrentlyOpenPopup(); });
  dialog.Title("Coloring_picker_title");
  auto& view = dialog.Card().Add<ColorPickerView>(AddColorPickerControl(dialog, container));
  dialog.Pill("ApplyColor", {"Coloring_picker_apply", theme::kTeal}, [&view] { view.ApplyColor(); });
  config.colorPickerView = view;
  config.ColorPickerPopupPanel = dialog.Card();
}

}  // namespace

void BuildPanels(Node& parent, Node& controllers) {
  Node& container = kit::AddBackdrop(parent, "PopupMainContainer", theme::kScrim);
  // It dims the room that is kept for an ad banner too. As much at the top, so that the panels stay centred.
  container.SetOffsets({0, -theme::kMaxBannerRoom}, {0, theme::kMaxBannerRoom});
  PopupController::Config config{.pUView = controllers.Add<PopupView>(container)};
  AddQuestion(container, config);
  config.ShareFinishPopupPanel = BuildFinishPopup(container, *config.pUView);
  AddColorPicker(container, config);

  // What is on a panel is created when the panel first opens.
  for (Node* panel : container.Children()) panel->SetActive(false);
  controllers.Add<PopupController>(config);
}

}  // namespace coloring
