// The coloring screen's controller: holds its GUI mode, and runs the flows that lead away from the canvas.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/singleton.h"

namespace coloring {

class BottomBarController;
class TextController;
enum class ScreenName;
enum class ScreenType;

enum class GUIMode { Coloring, MandalaCreation, ShareOnFinish };

class UI2020MainController : public Singleton<UI2020MainController> {
 public:
  // What analytics calls the home button.
  static constexpr std::string_view kHomeButton = "Home Button";

  struct Config {
    Handle<Node> MasterContainer;
    Handle<TextController> textCont;
    Handle<BottomBarController> bottomBarController;
  };

  static inline StaticEvent<> OnGuiModeChange;

  explicit UI2020MainController(Config config) : _config(std::move(config)) {}

  void Initialize();

  static GUIMode ActiveGuiMode() { return *_activeGuiMode; }
  void SetGuiForMode(GUIMode mode, bool showAsAnimation);

  // ---- Home

  void HandleGoHomeWhileColoring(std::string_view ButtonUsedForAnalytics);
  void AskForSaveAndGoHomeWhileColoring();
  void saveAndGoHomeAfterHomeButtonClicked();
  void dontSaveButGoHomeAfterHomeButtonClicked();

  // ---- OK and the finish

  // What OK means where the user is: make a page of the mandala, finish the drawing, or leave the finish.
  void HandleOk();
  void OfferToColorMandala();
  void FinishOrGoHome(bool finish);
  void HandleCombinedHomeFinishButton();

  void GotoShareOnFinish();
  void GoBackToDrawingFromShareOnFinish();
  void GoHomeAfterFinish(std::string_view buttonClicked, std::string_view AnalyticsCategory);
  void GoHomeAfterFinish();

 private:
  void OnCreate() override;
  void OnFocus(bool hasFocus) override;

  void ShowOnlyOverTheCanvas();
  void handleScreenChange(ScreenType from, ScreenType to);
  void handleAfterScreenAnimation(ScreenName from, ScreenName to);
  void handleBackButtonWhileColoring();

  static inline PerRun<GUIMode> _activeGuiMode{GUIMode::Coloring};

  Config _config;
  std::string _buttonForBack;
};

}  // namespace coloring
