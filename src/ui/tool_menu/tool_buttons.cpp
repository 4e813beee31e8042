/*
 * Turns button presses into changes of the canvas's drawing mode, logging each choice before it is
 * carried out. The buttons' marks do not follow the press itself but OnDrawingModeChange, so they
 * are also right when the mode is changed from elsewhere.
 */
#include "ui/tool_menu/tool_buttons.h"

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/ports/navigator.h"
#include "foundation/remote/remote_settings.h"
#include "tools/stamp/stamp_controller.h"

namespace coloring {
namespace {

// Reports the choice, and gives the canvas that is to make it.
DrawerMain& Select(std::string_view tool) {
  DrawerMain& canvas = *DrawerMain::Instance();
  // Logged before the canvas is handed back, while its mode is still the one being left.
  AnalyticsHandler::LogAction(action_category::kColoring,
                              fmt::format("Select {}: From {}", tool, NameOf(canvas.ActiveDrawingMode())));
  return canvas;
}

void HurryStampPalette() { StampController::Instance()->SetSlowLoad(false); }

}  // namespace

void ToolSelectorController::OnCreate() {
  // The loader names the screen, and chooses the brush, only after the bars have been shown.
  Coloring::OnStartNewDrawing.Subscribe(this, &ToolSelectorController::OfferStampsOnBlankPage);
}

// Runs on enabling and at each new drawing. On another screen, or with the setting off, the tool
// stays as it is.
void ToolSelectorController::OfferStampsOnBlankPage() {
  if (Navigator::Get().CurrentScreenName() != ScreenName::EmptyColoringPage) return;
  if (!RemoteSettings::Settings().blankpage_activatestamptool) return;
  // Goes straight to the canvas and not through Select, so that it is not logged as a choice of
  // the user.
  DrawerMain::Instance()->ChangeDrawingModeToStamp(true);
  HurryStampPalette();
}

void ToolSelectorController::ChangeDrawingModeToFill() { Select("Fill tool").ChangeDrawingModeToFill(true); }

void ToolSelectorController::ChangeDrawingModeToStamp() {
  Select("Stamp tool").BtnChangeDrawingModeToStamp(true);
  HurryStampPalette();
}

void ToolSelectorController::ChangeDrawingModeToLine() { Select("Linetool").BtnChangeDrawingModeToLine(true); }

void ToolSelectorController::ChangeDrawingModeText() { Select("Texttool").BtnChangeDrawingModeToText(true); }

void ToolButtonView::OnCreate() {
  // The event tells of later changes only, so the mark is first set from the mode in use.
  handleDrawingModeChange(DrawerMain::Instance()->ActiveDrawingMode());
  DrawerMain::OnDrawingModeChange.Subscribe(this, &ToolButtonView::handleDrawingModeChange);
  // Only the fill button depends on the page, since it is hidden on a clear one; the other buttons
  // need no more than the mode.
  if (_config.modeOfThisButton != DrawingModes::fill) return;
  hideIfCurrentPageIsClearPage(Coloring::Instance()->CurrentPage());
  Coloring::OnStartNewDrawing.Subscribe(this, &ToolButtonView::hideIfCurrentPageIsClearPage);
}

void ToolButtonView::HandleClickOnThisButton() const {
  switch (_config.modeOfThisButton) {
    case DrawingModes::line:
      return Select("Line tool").BtnChangeDrawingModeToLine(true);
    case DrawingModes::stamp:
      return Select("Stamp tool").BtnChangeDrawingModeToStamp(true);
    case DrawingModes::fill:
      return Select("Fill tool").ChangeDrawingModeToFill(true);
    case DrawingModes::text:
      return Select("Text tool").BtnChangeDrawingModeToText(true);
    case DrawingModes::erase:
      // Erasing is not chosen with these buttons, so such a press is neither logged nor acted on.
      return;
  }
}

void ToolButtonView::handleDrawingModeChange(DrawingModes mode) {
  // Each button hears of every change, so this one comparison both sets the new mark and removes
  // the old.
  _config.activeIndicator->SetActive(mode == _config.modeOfThisButton);
}

// Showing it again is the menu's part, which knows whether it is the active tool.
void ToolButtonView::hideIfCurrentPageIsClearPage(const PagePtr& model) {
  // Without a page the button is left as it is.
  if (model && model->IsClearColoringPage()) GetNode().SetActive(false);
}

}  // namespace coloring
