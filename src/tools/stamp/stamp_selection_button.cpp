/*
 * Ties one palette button to one stamp and reports when that stamp is added. Initialize has to
 * come first, because it stores the stamp whose small picture ShowPicture loads. A press makes the
 * button the drawer's template, and a tap then has the drawer place the stamp.
 */
#include "tools/stamp/stamp_selection_button.h"

#include "engine/gfx/image.h"
#include "foundation/analytics/analytics_handler.h"
#include "tools/stamp/stamp_drawer.h"
#include "tools/stamp/stamp_manager.h"

namespace coloring {

void StampSelectionButton::Initialize(StampPicture stamp, Handle<ScrollView> scrollView) {
  _stamp = std::move(stamp);
  GetNode().SetName(_stamp.name);
  SetScrollView(std::move(scrollView));
  // Hidden until ShowPicture has a sprite to show.
  _stampImage->SetEnabled(false);
}

void StampSelectionButton::ShowPicture() {
  _stampImage->SetSprite(_stamp.LoadSmall());
  _stampImage->SetEnabled(true);
}

void StampSelectionButton::handleButtonSelected() {
  SetMotherTouched(true);
  StampManager::Instance()->Drawer().SetStampTemplate(this);
}

void StampSelectionButton::SetMotherTouched(bool touched) { DrawerMain::Instance()->SetStampMotherTouched(touched); }

PlacedObject* StampSelectionButton::SelectedObject() const { return StampManager::Instance()->StampInEditMode(); }

void StampSelectionButton::OnPressed() {
  // Ends the current selection before another stamp is chosen.
  StampManager::Instance()->Deselect();
  handleButtonSelected();
}

void StampSelectionButton::OnTapped() {
  handleButtonSelected();  // Another finger may have pressed another button meanwhile.
  // The zero position stands for the next cell of the spawn grid.
  StampManager::Instance()->Drawer().DrawBegin({}, 0);
  ReportAdded();
}

void StampSelectionButton::ReportAdded() const {
  AnalyticsHandler::LogDefaultActivityEvent(LogType::StampAdded, "Name", _stamp.name);
  AnalyticsHandler::IncreaseStampsUsed();
}

}  // namespace coloring
