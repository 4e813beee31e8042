// The ways out of the creator: on to colouring the mandala, home, and the app's going away.
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/zoom_controller.h"
#include "catalogue/init_coloringpage_index.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "foundation/model/category_model.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/storage/save_load.h"
#include "mandala/mandala_creator.h"

namespace coloring {
namespace {

InitColoringpageIndex& Catalogue() { return *InitColoringpageIndex::Instance(); }
CategoryModel& OwnDesigns() { return *Catalogue().GetCategoryByType(ColoringPageCategoryType::OwnDesign); }

// The question goes first, because storage answers a failure with a notice that has to stay.
PagePtr CloseQuestionAndSave() {
  PopupLayer::Get().CloseAllPopups();
  return SaveLoad::Instance()->SaveCreatedMandala();
}

void ShowNewMandalaInCatalogue() {
  OwnDesigns().SetPreferredVisibility(true);
  Catalogue().RemoveThumbnailsOfCategory(&OwnDesigns());
}

}  // namespace

void MandalaCreator::BtnCreateMandalaColoringPage() {
  ZoomController::Instance()->ResetZoom();
  OwnDesigns().SetPreferredVisibility(true);
  if (!_isMandalaAvailableForColoring) return PopupLayer::Get().CloseAllPopups();

  const PagePtr page = CloseQuestionAndSave();
  if (!page) return PopupLayer::Get().ShowWait(false);
  OwnDesigns().SetColoringPageAsThumbnail(page);
  ShowNewMandalaInCatalogue();
  Coloring::Instance()->StartNormalColoring(page, /*tryShowInterstitial=*/true, /*shouldCheckAlreadyBusy=*/false);
}

void MandalaCreator::handleHomeButtonWhenCreating() {
  if (DrawerMain::Instance()->BoolCanvasClear()) return Navigator::Get().SwitchToPage(ScreenType::index);
  PopupLayer::Get().OpenPopup(PopupType::SaveMandalaGoingHome);
}

void MandalaCreator::handleYesButtonOnSavePopup() {
  if (CloseQuestionAndSave()) {
    Catalogue().SetAndUpdateThumbnailOfCategoryToFirstColorpageInCategory(ColoringPageCategoryType::OwnDesign);
    ShowNewMandalaInCatalogue();
    Navigator::Get().SwitchToPage(ScreenType::index);
    DrawerMain::Instance()->DiscardChanges();
  }
  PopupLayer::Get().ShowWait(false);
}

void MandalaCreator::handleNoButtonOnSavePopup() {
  PopupLayer::Get().CloseAllPopups();
  Navigator::Get().SwitchToPage(ScreenType::index);
}

// A paused app may be killed without another word, and closing the window pauses it first. On a return the lines are
// still here for the user to decide on, so the copy goes: kept, it would be a second one, or one against a "No".
void MandalaCreator::OnPause(bool isPaused) {
  if (isPaused) {
    KeepLinesWhileAway();
  } else if (!_keptWhileAway.empty()) {
    SaveLoad::DeleteCreatedMandalaFile(std::exchange(_keptWhileAway, {}));
  }
}

// The app also ends of itself, with no pause, when the user lets a close lose a drawing; and a pause may have found no
// room. What cannot be kept even now is lost, which the run reports as it ends.
void MandalaCreator::OnQuit() {
  if (KeepLinesWhileAway() || !HasLinesToKeep()) return;
  Log::Error("MandalaCreator: the lines in the creator are lost, for they could not be written");
  Application::ReportLostWork("the lines in the mandala creator");
}

bool MandalaCreator::HasLinesToKeep() const {
  return Navigator::Get().ActiveScreen() == ScreenType::MandalCreator && _isMandalaAvailableForColoring;
}

bool MandalaCreator::KeepLinesWhileAway() {
  if (_keptWhileAway.empty() && HasLinesToKeep()) {
    if (SaveLoad* const storage = SaveLoad::Instance()) _keptWhileAway = storage->SaveCreatedMandalaFile();
  }
  return !_keptWhileAway.empty();
}

}  // namespace coloring
