/*
 * Slides the gradient or brush style panel in and out and keeps one status for which of them is
 * open. Toggles compare that status with their own panel's to choose between showing and hiding.
 * The bar closes when the user moves on, when the drawing mode or GUI mode changes, or when the
 * tools menu opens.
 */
#include "ui/style_bar/extend_bar_view.h"

#include "canvas/drawer_main.h"
#include "engine/scene/node_tweens.h"
#include "foundation/analytics/analytics_handler.h"
#include "ui/shell/ui2020_main_controller.h"
#include "ui/style_bar/gradient_selector.h"
#include "ui/tool_menu/interruptions.h"
#include "ui/tool_menu/tool_selector_view.h"

namespace coloring {
namespace {

constexpr glm::vec2 kShownPosition{0, 0};
constexpr float kSlideSeconds = 0.3f;

}  // namespace

ExtendBarView::ExtendBarView(const Config& config)
    : _gradients{extendBarCurrentStatus::GradientSelector, config.gradientSelector},
      _lineStyles{extendBarCurrentStatus::LinestyleSelector, config.linestyleSelector},
      _gradientSelView(config.gradientSelView) {}

void ExtendBarView::OnCreate() {
  _gradients.panel->SetActive(false);
  _lineStyles.panel->SetActive(false);
}

void ExtendBarView::OnStart() {
  _gradientSelView->Initialize();
  WhenUserMovesOn(*this, [this] { HideAll(); });
  DrawerMain::OnDrawingModeChange.Subscribe(this, &ExtendBarView::HideAll);
  UI2020MainController::OnGuiModeChange.Subscribe(this, &ExtendBarView::HideAll);
  ToolSelectorView::ToolsMenuShow.Subscribe(this, [this](bool shown) {
    if (shown) HideAll();
  });
}

void ExtendBarView::ToggleGradientSelector() {
  _currentStatus == _gradients.status ? HideGradientSelector() : ShowGradientSelector();
}

void ExtendBarView::ShowGradientSelector() {
  AnalyticsHandler::LogAction(action_category::kColoring, "Gradientstyle click");
  Show(_gradients);
}

void ExtendBarView::ToggleLinestyleSelector() {
  _currentStatus == _lineStyles.status ? HideLineStyleSelector() : ShowLineStyleSelector();
}

void ExtendBarView::ShowLineStyleSelector() {
  AnalyticsHandler::LogAction(action_category::kColoring, "Linestyle click");
  Show(_lineStyles);
}

void ExtendBarView::HideAll() {
  // With the bar closed neither test matches, so this can be called at any time without starting a
  // slide or raising an event.
  if (_currentStatus == _lineStyles.status) HideLineStyleSelector();
  if (_currentStatus == _gradients.status) HideGradientSelector();
}

void ExtendBarView::Show(Selector& selector) {
  // Set before the event is raised, because the gradient selector reads CurrentStatus() when it
  // hears it and recolors only if it finds itself open.
  _currentStatus = selector.status;
  selector.panel->SetActive(true);
  selector.Slide(hiddenPosition, kShownPosition);
  OnExtendBarShow.Raise(selector.status);
}

void ExtendBarView::Hide(Selector& selector) {
  // Already closed while the panel is still sliding, so a toggle during the slide opens it again
  // instead of hiding it twice.
  _currentStatus = extendBarCurrentStatus::Closed;
  // The panel stays active until the slide ends, or it would vanish at once. The selector is a
  // member of this view, so the reference holds as long as the view does.
  selector.Slide(kShownPosition, hiddenPosition).OnComplete([&selector] {
    selector.panel->SetActive(false);
    OnExtendBarShow.Raise(extendBarCurrentStatus::Closed);
  });
}

Tween ExtendBarView::Selector::Slide(glm::vec2 rest, glm::vec2 to) {
  // Asked before the kill, which ends the old slide. A resting panel that opens starts at (0,
  // -250); one reopened halfway down, at (0, -125), goes on from there without a jump.
  if (!slide.IsActive()) panel->SetLocalPosition(rest);
  slide.Kill();
  slide = TweenLocalPosition(*panel, to, kSlideSeconds);
  return slide;
}

}  // namespace coloring
