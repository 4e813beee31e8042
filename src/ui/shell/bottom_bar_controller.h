// The bottom bar while colouring: the bar of the active tool, the rainbow button and the eraser.
#pragma once

#include <optional>
#include <string_view>

#include "canvas/drawer.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/singleton.h"
#include "foundation/model/page_types.h"
#include "tools/ports/text_tool_bars.h"

namespace coloring {

class SwatchColorButtonView;
class UI2020MainController;

class BottomBarController : public Singleton<BottomBarController>, public TextToolBars {
 public:
  struct Config {
    Handle<Node> drawingTools;  // The colour bar.
    Handle<Node> stamps;
    Handle<Node> fonts;
    Handle<Node> styleSettingsButton;
    Handle<Node> backButton;  // From stamps and texts back to the fill tool.
    Handle<Node> undoButton;
    Handle<Node> rainbowButton;
    Handle<Node> rainbowActiveIndicator;
    Handle<Node> eraserActiveIndicator;
    Handle<Node> rtBottomBar;
  };

  static inline StaticEvent<> OnEraserEnabled;
  static inline StaticEvent<> OnEraserDisabled;

  explicit BottomBarController(Config config) : _config(std::move(config)) {}

  // ---- The tools' bars

  void SetGuiForCurrentDrawingMode(DrawingModes mode);
  void ShowBarForTextTool(std::string_view bar) override;
  void MoveUndoButtonUp(bool up);
  void handleDrawingStart(const PagePtr& cpModel);
  void GoBackToFillTool();

  // ---- The rainbow button, which stays marked for as long as the colour is the one picked with it

  void HandleRainbowButtonClick();
  void HandleColorSelectedByColorPicker(Color newColor);
  void HandleColorChanged();

  // ---- The eraser

  bool EraserActivated() const { return _config.eraserActiveIndicator->IsActiveSelf(); }
  void ToggleEraser();
  void ActivateEraser();
  void DisableEraserIfEnabled(bool activateSwatchButtonIfActivatedBefore);

  // ---- Other buttons that a layout may put in the bar

  void HandleClickHomeOkButton();
  void HandleBackButtonWhileInFinishScreen();
  void handleTestButton();

 private:
  void OnCreate() override;
  void ListenForTheEndOfErasing();

  Config _config;
  std::optional<glm::vec2> _undoStartPosition;
  Handle<SwatchColorButtonView> _activatedSwatchButtonBeforeEraser;
};

}  // namespace coloring
