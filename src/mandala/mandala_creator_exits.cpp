// The ways out of the creator: on to colouring the mandala, home, and the app's going away.
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/zoom_controller.h"
#include "catalogue/init_coloringpage_index.h"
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
  _linesAreADesign = true;  // The page may wait behind an ad, with the lines still here.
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
    _linesAreADesign = true;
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

// Storage keeps the lines as the app goes away, or ends. On a return they are still here for the user to decide on, so
// the stopgap goes: kept, it would be a second design, or one against a "No".
void MandalaCreator::OnPause(bool isPaused) {
  if (!isPaused && !_stopgapDesign.empty()) SaveLoad::DeleteCreatedMandalaFile(std::exchange(_stopgapDesign, {}));
}

std::optional<WriteFailure> MandalaCreator::KeepAsADesign() {
  if (!HasUnkeptLines()) return std::nullopt;
  SaveLoad* const storage = SaveLoad::Instance();
  if (!storage) return WriteFailure::Unmade;
  SaveLoad::DesignFile design = storage->SaveCreatedMandalaFile();
  _stopgapDesign = std::move(design.path);
  return design.failure;
}

bool MandalaCreator::HasLinesToKeep() const {
  return Navigator::Get().ActiveScreen() == ScreenType::MandalCreator && _isMandalaAvailableForColoring &&
         !_linesAreADesign;
}

}  // namespace coloring
