// The ways to switch tools from a button.
#pragma once

#include "canvas/drawer.h"
#include "engine/scene/component.h"
#include "foundation/model/page_types.h"

namespace coloring {

// The actions of the tool menu. It also gives a blank page the stamp tool, if the remote settings ask for that.
class ToolSelectorController : public Component {
 public:
  void ChangeDrawingModeToFill();
  void ChangeDrawingModeToStamp();
  void ChangeDrawingModeToLine();
  void ChangeDrawingModeText();

 private:
  void OnCreate() override;
  void OnEnable() override { OfferStampsOnBlankPage(); }

  void OfferStampsOnBlankPage();
};

// One tool's button, marked while that tool is active.
class ToolButtonView : public Component {
 public:
  struct Config {
    DrawingModes modeOfThisButton = DrawingModes::fill;
    Handle<Node> activeIndicator;
  };

  explicit ToolButtonView(Config config) : _config(std::move(config)) {}

  void HandleClickOnThisButton() const;
  void handleDrawingModeChange(DrawingModes mode);
  void hideIfCurrentPageIsClearPage(const PagePtr& model);

 private:
  void OnCreate() override;

  Config _config;
};

}  // namespace coloring
