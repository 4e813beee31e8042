/*
 * Keeps the bottom bar in step with the canvas: the drawing mode decides which tool bar shows, and
 * the colour decides whether the rainbow button is marked. Both arrive as events of DrawerMain,
 * which OnCreate subscribes to, so button handlers mainly change the canvas and let the events
 * update the bar. The text tool can switch between its font bar and the colour bar without a
 * change of mode. Leaving the page goes through UI2020MainController.
 */
#include "ui/shell/bottom_bar_controller.h"

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "engine/core/application.h"
#include "engine/scene/node_tweens.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/helpers/velkors_transform_helper.h"
#include "foundation/settings/persistive_settings.h"
#include "tools/fill/fill_drawer.h"
#include "ui/panels/popup_controller.h"
#include "ui/shell/ui2020_main_controller.h"

namespace coloring {

void BottomBarController::OnCreate() {
  // The event reports only later changes, so the mode already active has to be shown by hand.
  SetGuiForCurrentDrawingMode(DrawerMain::Instance()->ActiveDrawingMode());
  DrawerMain::OnDrawingModeChange.Subscribe(this, &BottomBarController::SetGuiForCurrentDrawingMode);
  DrawerMain::OnColorChange.Subscribe(this, &BottomBarController::HandleColorChanged);
  ListenForTheEndOfErasing();
}

void BottomBarController::SetGuiForCurrentDrawingMode(DrawingModes mode) {
  Log::Info("UI2020: SetGuiForCurrentDrawingMode");
  const bool paints = mode == DrawingModes::line || mode == DrawingModes::fill;
  _config.drawingTools->SetActive(paints);
  _config.styleSettingsButton->SetActive(paints);
  _config.stamps->SetActive(mode == DrawingModes::stamp);
  _config.fonts->SetActive(mode == DrawingModes::text);

  // A blank page has no fill tool to go back to.
  const Coloring& coloring = *Coloring::Instance();
  // Here the undo and back buttons keep their state; handleDrawingStart is what resets them for a
  // new drawing.
  if (!coloring.CurrentDrawing() || coloring.IsBlankPageOpen()) return;
  const bool placesObjects = mode == DrawingModes::stamp || mode == DrawingModes::text;
  MoveUndoButtonUp(placesObjects);
  _config.backButton->SetActive(placesObjects);
}

void BottomBarController::ShowBarForTextTool(std::string_view bar) {
  // A late call from the text tool must not replace the bar of another tool.
  if (DrawerMain::Instance()->ActiveDrawingMode() != DrawingModes::text) return;
  const bool showsColors = bar == kColorBar;
  _config.drawingTools->SetActive(showsColors);
  _config.fonts->SetActive(!showsColors);
  // Going back to the fill tool is offered beside the fonts only, and not on a blank page.
  _config.backButton->SetActive(!showsColors && !Coloring::Instance()->IsBlankPageOpen());
  _config.stamps->SetActive(false);
  _config.styleSettingsButton->SetActive(false);
}

void BottomBarController::MoveUndoButtonUp(bool up) {
  // Remembered on the first call, which has to come before anything else moves the button. Offsets
  // start from this position, so repeated calls do not add up.
  if (!_undoStartPosition) _undoStartPosition = _config.undoButton->LocalPosition();
  constexpr float kShareOfBar = 0.1f;
  // Converts the bar's height from screen pixels to UI units. A bar of 200 pixels on a screen 2000
  // high, with a UI height of 1000, gives 100 units, and the button rises by 10.
  const float barHeight = VelkorsTransformHelper::GetTransformHeight(*_config.rtBottomBar) /
                          static_cast<float>(Screen::Height()) * Screen::UiSize().y;
  _config.undoButton->SetLocalPosition(*_undoStartPosition + glm::vec2(0, up ? barHeight * kShareOfBar : 0));
}

void BottomBarController::handleDrawingStart(const PagePtr& /*cpModel*/) {
  _config.backButton->SetActive(false);
  MoveUndoButtonUp(false);
}

void BottomBarController::GoBackToFillTool() {
  DrawerMain& canvas = *DrawerMain::Instance();
  // Logged before the change, while the active mode still tells which tool is being left.
  AnalyticsHandler::LogAction(action_category::kColoring,
                              canvas.ActiveDrawingMode() == DrawingModes::text ? "Back from Text" : "Back from Stamps");
  canvas.ChangeDrawingModeToFill(true);
}

void BottomBarController::HandleRainbowButtonClick() {
  PopupController::Instance()->ShowColorPickerPopup(DrawerMain::Instance()->CurColor(),
                                                    [this](Color color) { HandleColorSelectedByColorPicker(color); });
}

void BottomBarController::HandleColorSelectedByColorPicker(Color newColor) {
  // Must come before the mark is set: the colour event ends in HandleColorChanged, which would
  // take a new mark away at once.
  DrawerMain::Instance()->ChangeCurColor(newColor);
  // Still marked means that no colour event has cleared it, so the button already has its larger
  // size.
  if (_config.rainbowActiveIndicator->IsActiveSelf()) return;
  // The colour change may just have started the slower tween back, which would have the last word.
  Tweens::Kill(*_config.rainbowButton);
  TweenScale(*_config.rainbowButton, 1.16f, 0.2f);
  _config.rainbowActiveIndicator->SetActive(true);
}

void BottomBarController::HandleColorChanged() {
  // Colour changes are frequent; only the first one after a pick has a mark to remove and a tween
  // to start.
  if (!_config.rainbowActiveIndicator->IsActiveSelf()) return;
  _config.rainbowActiveIndicator->SetActive(false);
  TweenScale(*_config.rainbowButton, 1, 0.4f);
}

void BottomBarController::HandleClickHomeOkButton() {
  // The finish screen needs both the setting and something drawn; an empty canvas goes without it.
  UI2020MainController::Instance()->FinishOrGoHome(PersistiveSettings::UseFinishScreen() &&
                                                   !DrawerMain::Instance()->BoolCanvasClear());
}

void BottomBarController::HandleBackButtonWhileInFinishScreen() {
  UI2020MainController::Instance()->GoBackToDrawingFromShareOnFinish();
}

void BottomBarController::handleTestButton() { FillDrawer::Instance()->testFillAll(); }

}  // namespace coloring
