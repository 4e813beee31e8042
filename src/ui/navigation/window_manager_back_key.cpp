#include "canvas/ports/object_editors.h"
#include "catalogue/init_coloringpage_index.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/ports/interstitials.h"
#include "mandala/mandala_creator.h"
#include "ui/navigation/window_manager.h"
#include "ui/panels/popup_controller.h"
#include "ui/popups/popup_manager.h"

namespace coloring {

void WindowManager::handleBackButton() {
  if (_currentScreenName == ScreenName::NormalColoring) AnalyticsHandler::SetHardwareBackButtonAtNormalColoringUsed();
  Log::Info("WindowManager: BackButton");
  if (!Application::HasFocus() || _config.popupPrivacyPolicy->IsActiveInHierarchy()) return;
  // The topmost: a popup of the layer lies over a panel of the coloring screen.
  if (const PopupType open = PopupLayer::Get().CurrentlyOpenPopup(); open != PopupType::none) {
    PopupController* panels = PopupController::Instance();
    if (panels && open == panels->OpenPanel()) {
      panels->DismissOpenPanel();
    } else {
      PopupLayer::Get().CloseAllPopups();
    }
    return;
  }
  // Leaving now would strand the page that is being loaded; and an ad takes the key for itself.
  if (_config.BlockAllUserInputPanel->IsActiveSelf() || Interstitials::Get().BusyWithInterstitial()) return;

  InitColoringpageIndex& catalogue = *InitColoringpageIndex::Instance();
  if (_activeScreen == ScreenType::canvas) {
    BackFromCanvas();
  } else if (_activeScreen == ScreenType::MandalCreator) {
    MandalaCreator::Instance()->handleHomeButtonWhenCreating();
  } else if (_activeScreen == ScreenType::selectcoloringpage && catalogue.IsCategoryOpen()) {
    // Only here is the open category in sight; one left open behind the index is not what the key is for.
    catalogue.GoToCategoryOverview();
  } else if (_activeScreen == ScreenType::index) {
    BackFromIndex();
  } else {
    SwitchToPage(ScreenType::index);
  }
  _lastFrameBackbuttonPressed = Clock::FrameCount();
}

void WindowManager::BackFromCanvas() {
  for (ObjectEditor* editor : std::initializer_list<ObjectEditor*>{StampEditor::Find(), TextEditor::Find()}) {
    if (editor && editor->HasSelection()) return editor->Deselect();
  }
  OnBackToIndexByBackButton.Raise();
}

void WindowManager::BackFromIndex() {
  // A press hard on the heels of another was meant for the screen before this one.
  constexpr int kHastyFrames = 20;
  const bool isDeliberate = Clock::FrameCount() - _lastFrameBackbuttonPressed > kHastyFrames;
  if (_closeByBackButtonTried && isDeliberate) return QuitApplication();
  if (PopupManager::instance()->handlePromoPopupMoment(PromoMoment::AppClose)) {
    _closeByBackButtonTried = true;
  } else if (isDeliberate) {
    QuitApplication();
  }
}

}  // namespace coloring
