/*
 * Connects the mandala creator's tool controls to MandalaCreator and passes the home, OK and clear
 * buttons on to their controllers. The toggles and the slider call the creator directly, so this
 * view keeps no state of the chosen tool. In the other direction, the creator's event drives
 * showOkButton, which reveals the OK button once there is a mandala to colour.
 */
#include "ui/shell/creator_tools_view.h"

#include "canvas/drawer_main.h"
#include "engine/scene/node_tweens.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "mandala/mandala_creator.h"
#include "ui/shell/ui2020_main_controller.h"

namespace coloring {

void CreatorToolsView::OnCreate() {
  MandalaCreator* creator = MandalaCreator::Instance();
  _config.mirrored->OnValueChanged.Subscribe(creator, &MandalaCreator::setDrawerToSymmetry);
  _config.freehand->OnValueChanged.Subscribe(creator, &MandalaCreator::setDrawerToFreehand);
  _config.straightLine->OnValueChanged.Subscribe(creator, &MandalaCreator::setDrawerToStraight);
  _config.ellipse->OnValueChanged.Subscribe(creator, &MandalaCreator::setDrawerToEllipse);
  _config.diamond->OnValueChanged.Subscribe(creator, &MandalaCreator::setDrawerToSquare);
  _config.triangle->OnValueChanged.Subscribe(creator, &MandalaCreator::setDrawerToTriangle);
  // Two events of one slider: this follows the value as it changes, and the next tells the creator
  // that the drag has ended.
  _config.segments->OnValueChanged.Subscribe(creator, &MandalaCreator::SetNumberOfSegmentsFromSlider);
  _config.segments->OnReleased.Subscribe(creator, &MandalaCreator::SetNumberOfSegmentsFromSliderEndDrag);
  MandalaCreator::OnCreatedMandalaReadyForColoring.Subscribe(this, &CreatorToolsView::showOkButton);
}

void CreatorToolsView::HandleClickHomeButton() {
  UI2020MainController::Instance()->HandleGoHomeWhileColoring(UI2020MainController::kHomeButton);
}

void CreatorToolsView::HandleClickOKButton() { UI2020MainController::Instance()->OfferToColorMandala(); }

void CreatorToolsView::HandleClickClearButton() { DrawerMain::Instance()->askClear(); }

void CreatorToolsView::showOkButton(bool status) {
  Node* button = _config.OKButton.Get();
  // Repeated events with the same status are ignored, otherwise each would restart the growing
  // animation.
  if (!button || button->IsActiveSelf() == status) return;
  button->SetActive(status);
  if (!status) return;
  // A tween left from an earlier appearance would compete with the new one for the scale.
  Tweens::Kill(*button);
  // The button grows from nothing to full size in 0.3 seconds, whereas hiding it takes effect at
  // once.
  button->SetScale({0, 0});
  TweenScale(*button, 1, 0.3f);
}

}  // namespace coloring
