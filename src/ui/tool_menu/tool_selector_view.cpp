/*
 * Keeps the tool menu in step with the page and the canvas. The page decides which tools are
 * enabled and the drawing mode which one is active; both end in OfferTheOtherTools, which shows
 * the enabled tools except the active one. Opening and closing go through _isExpanded, and
 * ToolsMenuShow is raised only when that changes.
 */
#include "ui/tool_menu/tool_selector_view.h"

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "engine/core/application.h"
#include "engine/gfx/image.h"
#include "engine/scene/node_tweens.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/settings/persistive_settings.h"
#include "ui/style_bar/extend_bar_view.h"
#include "ui/tool_menu/interruptions.h"

namespace coloring {

void ToolSelectorView::OnCreate() {
  SetToolsButtonSizes();
  // Hidden directly, because CollapseToolsMenu does nothing while _isExpanded is false, as it is
  // at the start.
  _config.expandedPanel->SetActive(false);
  ONNewDrawingStarted(Coloring::Instance()->CurrentPage());

  Coloring::OnStartNewDrawing.Subscribe(this, &ToolSelectorView::ONNewDrawingStarted);
  DrawerMain::OnDrawingModeChange.Subscribe(this, &ToolSelectorView::SwitchToolButtonToMode);
  DrawerMain::OnColorChange.Subscribe(this, &ToolSelectorView::CollapseToolsMenu);
  ExtendBarView::OnExtendBarShow.Subscribe(this, &ToolSelectorView::HandleExtendBarChange);
  WhenUserMovesOn(*this, [this] { CollapseToolsMenu(); });
}

void ToolSelectorView::OnEnable() { SwitchToolButtonToMode(DrawerMain::Instance()->ActiveDrawingMode()); }

void ToolSelectorView::SetToolsButtonSizes() {
  // The size follows the screen's shape: 1080 by 1920 gives 25 + 0.5625 * 45, about 50.3. The
  // casts matter, as whole-number division would give 0 there.
  const float side = 25 + static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) * 45;
  for (const Handle<Node>& button : {_config.fillButton, _config.lineButton, _config.stampButton, _config.textButton}) {
    button->SetSize({side, side});
  }
}

void ToolSelectorView::ExpandToolsMenu() {
  AnalyticsHandler::LogAction(action_category::kColoring, "Expand Toolselector");
  // The press is logged above even when it closes the menu.
  if (_isExpanded) return CollapseToolsMenu();
  _isExpanded = true;
  _config.expandedPanel->SetScale({0.9f, 0.7f});
  TweenScale(*_config.expandedPanel, 1, 0.1f);
  _config.expandedPanel->SetActive(true);
  ToolsMenuShow.Raise(true);
}

void ToolSelectorView::CollapseToolsMenu() {
  // Many events lead here, often with the menu closed already. The exchange lets only the call
  // that finds it open go on, so listeners hear of each closing once.
  if (!std::exchange(_isExpanded, false)) return;
  _config.expandedPanel->SetActive(false);
  ToolsMenuShow.Raise(false);
}

void ToolSelectorView::HandleExtendBarChange(extendBarCurrentStatus status) {
  // Keeps the menu and the settings bar from being open together.
  if (status != extendBarCurrentStatus::Closed) CollapseToolsMenu();
}

void ToolSelectorView::SwitchToolButtonToMode(DrawingModes mode) {
  switch (mode) {
    case DrawingModes::line:
      return SwitchToolButton(*_config.lineButton);
    case DrawingModes::stamp:
      return SwitchToolButton(*_config.stampButton);
    case DrawingModes::fill:
      return SwitchToolButton(*_config.fillButton);
    case DrawingModes::text:
      return SwitchToolButton(*_config.textButton);
    case DrawingModes::erase:
      // Erasing leaves the icon and the choice of tools alone. The menu is closed by the eraser's
      // own event, through WhenUserMovesOn.
      return;
  }
}

void ToolSelectorView::SwitchToolButton(const Node& activeButton) {
  _activeButton = activeButton;
  // Needs the new _activeButton, which is the one it leaves out.
  OfferTheOtherTools();
  _config.activeToolImage->SetSprite(activeButton.GetInChildren<Image>()->GetSprite());
  CollapseToolsMenu();
}

void ToolSelectorView::OfferTheOtherTools() {
  const auto offer = [&](Node& button, bool isEnabled) {
    button.SetActive(isEnabled && &button != _activeButton.Get());
  };
  offer(*_config.fillButton, _isFillToolEnabled);
  offer(*_config.lineButton, _isLineToolEnabled);
  offer(*_config.stampButton, true);
  offer(*_config.textButton, true);
}

void ToolSelectorView::ONNewDrawingStarted(const PagePtr& model) {
  if (!model) return;
  EnableFillTool(!model->IsClearColoringPage());
  // A clear page always gets the line tool, whatever the setting, as it has no fill tool.
  EnableLineTool(PersistiveSettings::OfferLineTool() || model->IsClearColoringPage());
}

void ToolSelectorView::EnableFillTool(bool enableOrDisable) {
  _isFillToolEnabled = enableOrDisable;
  OfferTheOtherTools();
}

void ToolSelectorView::EnableLineTool(bool enableOrDisable) {
  _isLineToolEnabled = enableOrDisable;
  OfferTheOtherTools();
}

}  // namespace coloring
