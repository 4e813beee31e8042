// The screen navigator: knows where the user is, switches screens, obeys the back key, opens links and quits.
#pragma once

#include <vector>

#include "engine/scene/found_in_scene.h"
#include "foundation/ports/navigator.h"

namespace coloring {

class Animator;
class Image;

class WindowManager : public FoundInScene<WindowManager>, public Navigator {
 public:
  // The triggers of the screen animator.
  static constexpr const char* kShowIndex = "trgShowIndex";
  static constexpr const char* kShowCanvas = "trgShowCanvas";
  static constexpr const char* kShowColoringPages = "trgShowColoringpages";

  struct Config {
    Handle<Animator> windowNavigation;
    Handle<Node> splashLoader;
    Handle<Node> popupPrivacyPolicy;
    Handle<Node> shareButton;  // This and the review button may be absent.
    Handle<Node> ReviewButton;
    Handle<Node> designButton;
    Handle<Node> BlockAllUserInputPanel;
    Handle<Node> MandalaCreationHelperLines;
  };

  // The back key on the canvas, with no stamp or text being edited. The coloring screen decides what follows.
  static inline StaticEvent<> OnBackToIndexByBackButton;

  explicit WindowManager(Config config) : _config(std::move(config)) {}

  // ---- Screens

  ScreenType ActiveScreen() const override { return _activeScreen; }
  ScreenName CurrentScreenName() const override { return _currentScreenName; }
  ScreenName LastScreenName() const { return _lastScreenName; }
  void SetCurrentScreenName(ScreenName name) override;

  void SwitchToPage(ScreenType nextScreen) override;
  void GotoIndexScreen();
  void InvokeOnAfterScreenChangeAnimation(ScreenName toScreenName) override;

  // By way of a promotion or an interstitial, if one is due.
  void CanvasToIndex();

  void BlockAllUserInput(bool block) override;
  void SetGuiForMandalaCreation(bool show);
  void SetIndexPromoButtons();

  // ---- Tools

  void ActivateDrawingToolButton(std::string_view activeTool, bool boolShowExtendBar) override;

  // The previews are made with the coloring screen, which comes after the navigator.
  void SetGuiLineTextures(std::vector<Handle<Image>> previews) { _guiLineTextures = std::move(previews); }
  void SetLineSizePercentage(int percentage);

  // ---- Leaving the app

  void OpenUrl(std::string_view url) override;
  void OpenAppStore(std::string_view packageName) override;
  // Once, and only if the close guard lets the run end; else the guard asks the user.
  void QuitApplication();

  // ---- For controls

  void SwitchToIndex(bool activated) { SwitchIf(activated, ScreenType::index); }
  void SwitchToSelectColoringScreen(bool activated) { SwitchIf(activated, ScreenType::selectcoloringpage); }
  void SwitchToSavedScreen(bool activated) { SwitchIf(activated, ScreenType::selectsaveddrawingpage); }
  void BtnSavedColoringPages();
  void BtnColoringPagesOverview();
  void BtnHome();
  void HandleHomeButtonWhileColoring();
  void BtnMysteryPage();
  void BtnMandalaCreator();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFocus(bool hasFocus) override;
  void OnPause(bool isPaused) override;

  void SwitchIf(bool activated, ScreenType screen);
  void SetUpScreen(ScreenType screen);
  void SetDesignButtonOnIndex();
  static void CloseForAnotherApp();
  Task AnnounceIndexAfterItsAnimation();
  Task QuitNextFrame();

  void handleBackButton();
  void BackFromCanvas();
  void BackFromIndex();

  Config _config;
  std::vector<Handle<Image>> _guiLineTextures;
  ScreenType _activeScreen = ScreenType::index;
  ScreenName _currentScreenName = ScreenName::Index;
  ScreenName _lastScreenName = ScreenName::Index;
  glm::ivec2 _previousScreenResolution{};
  int _lastFrameBackbuttonPressed = 0;
  bool _closeByBackButtonTried = false;
  bool _quittingApp = false;
};

}  // namespace coloring
