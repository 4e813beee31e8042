// The two ways out of the creator: on to colouring the mandala, and home.
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/zoom_controller.h"
#include "catalogue/init_coloringpage_index.h"
#include "foundation/model/category_model.h"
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

}  // namespace coloring
