/*
 * Keeps the GUI mode in step with the screen and runs the ways out of the canvas. Screen changes,
 * OK, home and the system's back button come in here; SetGuiForMode applies the mode to drawing,
 * zoom and picture frame, and then tells the listeners. The mode is static, so other views read it
 * without an instance. Leaving goes through the window manager, and because that saves the
 * drawing, a user's refusal to save has to discard the changes first.
 */
#include "ui/shell/ui2020_main_controller.h"

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/ports/object_editors.h"
#include "canvas/ports/review_prompt.h"
#include "canvas/zoom_controller.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/persistive_settings.h"
#include "mandala/coloring_page_store.h"
#include "tools/text/text_controller.h"
#include "ui/navigation/window_manager.h"
#include "ui/panels/popup_controller.h"
#include "ui/panels/popup_view.h"
#include "ui/shell/bottom_bar_controller.h"

namespace coloring {
namespace {

using action_category::kColoring;
using action_category::kFinishPopup;
using action_category::kMandalaCreate;
using action_category::kShareOnFinish;

bool IsOn(ScreenType screen) { return Navigator::Get().ActiveScreen() == screen; }
void ShowPictureFrame(bool shown) { CanvasBackground::Instance()->SetVisibilityPictureFrame(shown); }
void LeaveCanvas() { WindowManager::instance()->CanvasToIndex(); }

}  // namespace

void UI2020MainController::OnCreate() {
  ShowOnlyOverTheCanvas();
  const bool isCreating = Navigator::Get().CurrentScreenName() == ScreenName::MandalaCreator;
  // The subscriptions come only below, so the change to the present screen is not heard here, and
  // the first mode is taken from the navigator.
  SetGuiForMode(isCreating ? GUIMode::MandalaCreation : GUIMode::Coloring, false);

  Navigator::OnBeforeScreenChange.Subscribe(this, &UI2020MainController::handleScreenChange);
  Navigator::OnAfterScreenChangeAnimation.Subscribe(this, &UI2020MainController::handleAfterScreenAnimation);
  WindowManager::OnBackToIndexByBackButton.Subscribe(this, &UI2020MainController::handleBackButtonWhileColoring);
}

void UI2020MainController::Initialize() {
  _config.textCont->loadTextTemplates();
  // The bottom bar is named as the subscriber, not this controller, since its own method is
  // called.
  Coloring::OnStartNewDrawing.Subscribe(_config.bottomBarController.Get(), &BottomBarController::handleDrawingStart);
}

void UI2020MainController::OnFocus(bool /*hasFocus*/) {
  // The argument is ignored, so gaining and losing focus do the same: the small zoom and the frame
  // are set again without animation, and other modes are left alone.
  if (ActiveGuiMode() != GUIMode::ShareOnFinish) return;
  ZoomController::Instance()->GoToSmallDirectly();
  ShowPictureFrame(true);
}

void UI2020MainController::ShowOnlyOverTheCanvas() {
  _config.MasterContainer->SetActive(IsOn(ScreenType::canvas) || IsOn(ScreenType::MandalCreator));
}

void UI2020MainController::handleScreenChange(ScreenType /*from*/, ScreenType to) {
  // The bars are in sight while the index slides over them, but the drawing that they act on has been left.
  _config.MasterContainer->SetIgnoresTouches(to == ScreenType::index);
  // The mode stays as it is on the way to the index, so the bars do not change in view. The next
  // arrival at the canvas or the creator sets it.
  if (to == ScreenType::index) return;
  ShowOnlyOverTheCanvas();
  SetGuiForMode(to == ScreenType::MandalCreator ? GUIMode::MandalaCreation : GUIMode::Coloring, false);
}

// Only now, so that the bars stay while the index slides over them.
void UI2020MainController::handleAfterScreenAnimation(ScreenName /*from*/, ScreenName to) {
  if (to == ScreenName::Index) ShowOnlyOverTheCanvas();
}

// Has no early return for a mode that is already active: zoom, frame and selection are set again.
// The animation flag matters only for leaving the finish screen or entering a drawing mode;
// ShareOnFinish is animated either way.
void UI2020MainController::SetGuiForMode(GUIMode mode, bool showAsAnimation) {
  DrawerMain::Instance()->SetDrawingEnabled(mode != GUIMode::ShareOnFinish);
  ZoomController& zoom = *ZoomController::Instance();
  if (mode == GUIMode::ShareOnFinish) {
    // The frame is left to the zoom's callback on the way in, but hidden directly on the way out.
    zoom.AnimateToSmall([] { ShowPictureFrame(true); });
  } else {
    showAsAnimation ? zoom.AnimateToZoomOut(false) : zoom.ZoomOut();
    ShowPictureFrame(false);
  }
  DeselectStampAndText();
  *_activeGuiMode = mode;
  // Must follow the assignment: the event carries no mode, and listeners such as the top bar read
  // ActiveGuiMode() when they hear it. It is also raised when the mode is the same as before, so
  // listeners have to bear repeats.
  OnGuiModeChange.Raise();
}

// The shared way home for the home button and the back button. In the creator it hands the mandala
// to the store and stops there; on the canvas it leaves at once, asks, or saves without asking.
void UI2020MainController::HandleGoHomeWhileColoring(std::string_view ButtonUsedForAnalytics) {
  // Kept as an own string because the popup's answers come after this call has returned and still
  // need the name for their log entries.
  _buttonForBack = ButtonUsedForAnalytics;
  if (PopupLayer::Get().IsPopupOpen()) return;
  if (IsOn(ScreenType::MandalCreator)) {
    AnalyticsHandler::LogAction(kMandalaCreate, _buttonForBack);
    ColoringPageStore::Instance()->TrySaveCreatedMandala();
    return;
  }

  AnalyticsHandler::LogAction(kColoring, _buttonForBack + " Pressed");
  DeselectStampAndText();  // A selected object's change is recorded only as it is let go.
  // Must come after the deselection, or a change still held by a selected stamp or text would not
  // be counted, and the drawing could be left as if nothing had to be saved.
  if (!DrawerMain::Instance()->BoolSaveNecessary()) {
    AnalyticsHandler::LogAction(kColoring, _buttonForBack + "No Save Needed");
    LeaveCanvas();
  } else if (RemoteSettings::Settings().showAskForSavePopup) {
    AskForSaveAndGoHomeWhileColoring();
  } else {
    saveAndGoHomeAfterHomeButtonClicked();
  }
}

void UI2020MainController::AskForSaveAndGoHomeWhileColoring() {
  AnalyticsHandler::LogAction(kColoring, "Open AskSave Popup after " + _buttonForBack);
  PopupController::Instance()->ShowQuestionYesNo(
      "Popup_title_save_mandala", "Popup_description_ask_save_coloringpage",
      [this] { saveAndGoHomeAfterHomeButtonClicked(); }, [this] { dontSaveButGoHomeAfterHomeButtonClicked(); }, {});
}

// Storage saves by itself when the navigator leaves the canvas.
void UI2020MainController::saveAndGoHomeAfterHomeButtonClicked() {
  AnalyticsHandler::LogAction(kColoring, _buttonForBack + " Popup: Save");
  // This is also reached without a question, when the remote setting turns the popup off.
  PopupController::Instance()->PUView().tryCloseCurrentlyOpenPopupInstantly();
  LeaveCanvas();
}

void UI2020MainController::dontSaveButGoHomeAfterHomeButtonClicked() {
  AnalyticsHandler::LogAction(kColoring, _buttonForBack + " Popup: Dont Save");
  // Has to come before leaving. In the other order, the save on leaving the canvas would already
  // have stored what the user refused.
  DrawerMain::Instance()->DiscardChanges();
  LeaveCanvas();
}

void UI2020MainController::handleBackButtonWhileColoring() {
  DeselectStampAndText();
  // From the finish screen, back returns to the drawing instead of going home. In the creator and
  // while coloring it acts as the home button does.
  if (IsOn(ScreenType::canvas) && ActiveGuiMode() == GUIMode::ShareOnFinish) {
    AnalyticsHandler::LogAction(kShareOnFinish, "Native Back button");
    SetGuiForMode(GUIMode::Coloring, true);
  } else {
    HandleGoHomeWhileColoring("Native Back Button");
  }
}

void UI2020MainController::OfferToColorMandala() {
  AnalyticsHandler::LogAction(kMandalaCreate, "OK button");
  ColoringPageStore::Instance()->TryCreateColoringPageFromMandala();
}

void UI2020MainController::HandleOk() {
  // The screen is asked before the mode, so in the creator OK makes a page whatever the mode is.
  if (IsOn(ScreenType::MandalCreator)) {
    OfferToColorMandala();
  } else if (ActiveGuiMode() == GUIMode::ShareOnFinish) {
    GoHomeAfterFinish("OK button on ShareFinish goto index", kShareOnFinish);
  } else {
    // The user's setting decides here between the finish and going straight to the index.
    FinishOrGoHome(PersistiveSettings::UseFinishScreen());
  }
}

void UI2020MainController::FinishOrGoHome(bool finish) {
  if (!finish) return GoHomeAfterFinish("OK button while coloring: goto index", kColoring);
  AnalyticsHandler::LogAction(kColoring, "OK button goto FinishScreen");
  GotoShareOnFinish();
}

void UI2020MainController::HandleCombinedHomeFinishButton() {
  // Lets a selected object record its change before the save check below. With unsaved work and
  // the finish screen turned on, the button finishes; otherwise it takes the normal way home, with
  // its own question about saving.
  DeselectStampAndText();
  if (DrawerMain::Instance()->BoolSaveNecessary() && PersistiveSettings::UseFinishScreen()) return GotoShareOnFinish();
  HandleGoHomeWhileColoring(kHomeButton);
}

void UI2020MainController::GotoShareOnFinish() {
  // There may be no review prompt; the finish goes on without it.
  if (ReviewPrompt* review = ReviewPrompt::Find()) {
    review->TryInAppReview(InAppReviewMoment::FinishScreen, 0, ScreenName::Unknown);
  }
  DeselectStampAndText();
  // The popup leaves the GUI mode untouched, so the bars do not change. Only the other branch
  // enters ShareOnFinish and turns drawing off.
  if (PersistiveSettings::UsePopupForFinish()) {
    AnalyticsHandler::LogAction(kFinishPopup, "Show Finish popup");
    PopupController::Instance()->ShowShareFinishPopup();
  } else {
    SetGuiForMode(GUIMode::ShareOnFinish, true);
    AnalyticsHandler::LogAction(kShareOnFinish, "Open Share/Finish Screen");
  }
}

void UI2020MainController::GoBackToDrawingFromShareOnFinish() {
  AnalyticsHandler::LogAction(kShareOnFinish, "Back button");
  SetGuiForMode(GUIMode::Coloring, true);
}

void UI2020MainController::GoHomeAfterFinish(std::string_view buttonClicked, std::string_view AnalyticsCategory) {
  AnalyticsHandler::LogAction(AnalyticsCategory, buttonClicked);
  LeaveCanvas();
}

void UI2020MainController::GoHomeAfterFinish() { GoHomeAfterFinish(kHomeButton, kShareOnFinish); }

}  // namespace coloring
