// The button that shows the active tool, and its menu of the other tools that the open page offers.
#pragma once

#include "canvas/drawer.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/model/page_types.h"

namespace coloring {

class Image;
enum class extendBarCurrentStatus;

class ToolSelectorView : public Component {
 public:
  struct Config {
    Handle<Node> expandedPanel;
    Handle<Node> fillButton;  // The first image in each of these four is its tool's icon.
    Handle<Node> lineButton;
    Handle<Node> stampButton;
    Handle<Node> textButton;
    Handle<Image> activeToolImage;
  };

  static inline StaticEvent<bool> ToolsMenuShow;

  explicit ToolSelectorView(Config config) : _config(std::move(config)) {}

  // Collapses it if it is expanded.
  void ExpandToolsMenu();
  void CollapseToolsMenu();
  void HandleExtendBarChange(extendBarCurrentStatus status);

  void SwitchToolButtonToMode(DrawingModes mode);
  void SwitchToolButton(const Node& activeButton);

  void ONNewDrawingStarted(const PagePtr& model);
  void EnableFillTool(bool enableOrDisable);
  void EnableLineTool(bool enableOrDisable);
  void SetToolsButtonSizes();

 private:
  void OnCreate() override;
  void OnEnable() override;
  // A tool is in the menu when the page offers it and it is not the active one.
  void OfferTheOtherTools();

  Config _config;
  Handle<const Node> _activeButton;  // Stays while the eraser is on, for that is no tool of the menu.
  bool _isExpanded = false;
  bool _isFillToolEnabled = false;
  bool _isLineToolEnabled = true;
};

}  // namespace coloring
