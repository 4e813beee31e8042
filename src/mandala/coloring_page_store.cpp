/*
 * Zooms the canvas out, then opens the popup that makes a coloring page of the mandala, if one is
 * available, or passes the home button on to MandalaCreator.
 */
#include "mandala/coloring_page_store.h"

#include "canvas/zoom_controller.h"
#include "foundation/ports/popup_layer.h"
#include "mandala/mandala_creator.h"

namespace coloring {

void ColoringPageStore::TryCreateColoringPageFromMandala() {
  ZoomController::Instance()->ZoomOut();
  if (!MandalaCreator::Instance()->IsMandalaAvailableForColoring()) return;
  PopupLayer::Get().OpenPopup(PopupType::MakeColoringpageOfMandala);
}

void ColoringPageStore::TrySaveCreatedMandala() {
  ZoomController::Instance()->ZoomOut();
  MandalaCreator::Instance()->handleHomeButtonWhenCreating();
}

}  // namespace coloring
