// Teaches tapping, choosing a shade and pinching in the first two sessions. A step that the user has done is never
// shown again; one that timed out or was interrupted comes back at the next occasion.
#pragma once

#include <vector>

#include "foundation/ports/navigator.h"
#include "foundation/ports/popup_layer.h"
#include "ui/style_bar/extend_bar_view.h"
#include "ui/tutorial/hand_manager.h"

namespace coloring {

// The names are part of preference keys.
enum class Tutorial { TapToDraw, SelectSpecificColor, PinchToZoom, none };

class UI2020TutorialManager : public Component {
 public:
  static constexpr float DEFAULT_TIME_START_TUTORIAL_AFTER_SCREENCHANGE = 1;
  static constexpr float DEFAULT_AFTER_TIME_CLOSE_TUTORIAL = 15;

  struct Config {
    Handle<HandManager> handManager;
    Handle<Node> centerOfCanvas;
    Handle<Node> SpecificColorButton;
  };

  explicit UI2020TutorialManager(Config config) : _config(std::move(config)) {}

  void tryShowNextTutorial();
  void showNextTutorial();
  void endCurrentTutorial();
  void markTutorialAsFinished(Tutorial tut);

 private:
  void OnCreate() override;
  void OnEnable() override { tryShowNextTutorial(); }

  void Subscribe();
  void afterColoringCanvasShown(ScreenType fromScreen, ScreenType toScreen);
  void handleDrawingAction();
  void handleZoomAction() { HandleGestureOf(Tutorial::PinchToZoom); }
  void handleClickSpecificColor() { HandleGestureOf(Tutorial::SelectSpecificColor); }
  void handleOpenPopup(PopupType /*type*/) { endCurrentTutorial(); }
  void handleTogglePopup(bool status);
  void handleToggleExtendbar(extendBarCurrentStatus status);
  void HandleGestureOf(Tutorial step);

  Task TryOnceTheCanvasIsSetUp();
  Task showNextTutorialAfter(float seconds);
  Task endCurrentTutorialAfter(float seconds);
  void ShowHand();

  Config _config;
  bool _tutorialsInitDone = false;
  Tutorial _currentlyActiveTutorial = Tutorial::none;
  std::vector<Tutorial> _tutorialsToBeDone;  // Always ends with `none`.
  TaskHandle _routineForNextTutorial;
  TaskHandle _routineForStoppingTutorial;
};

}  // namespace coloring
