/*
 * Opens one of three panels through the shared popup view and carries out the answer to a
 * question. The answers are stored when a question opens; pressing a button runs the matching one,
 * asks the view to close and empties the store. The back key takes the same path as the X button,
 * so with no action stored for X it only closes the panel.
 */
#include "ui/panels/popup_controller.h"

#include "engine/text/localization.h"
#include "engine/text/localized_label.h"
#include "ui/palette/color_picker_view.h"
#include "ui/panels/popup_view.h"

namespace coloring {
namespace {

void SetTermIfKnown(LocalizedLabel& label, std::string_view term) {
  // An unknown term leaves the label as it was.
  if (Localization::HasTerm(term)) label.SetTerm(std::string(term));
}

}  // namespace

void PopupController::ShowQuestionYesNo(std::string_view titleTerm, std::string_view descriptionTerm,
                                        Action onPressedYes, Action onPressedNo, Action onPressedX) {
  // Checked before anything is stored, so a refused question cannot replace the texts and answers
  // of the one on show.
  if (!PUView().CanOpen()) return;
  SetTermIfKnown(*_config.TitleLocalize, titleTerm);
  SetTermIfKnown(*_config.DescriptionLocalize, descriptionTerm);
  _answers = {std::move(onPressedYes), std::move(onPressedNo), std::move(onPressedX)};
  PUView().tryOpenPopup(*_config.YesNoPopupPanel);
}

void PopupController::Answer(const Action& action) {
  // A copy, for an action that closes the panel at once is free to ask anew.
  if (const Action chosen = action) chosen();
  PUView().tryCloseCurrentlyOpenPopup();
  _answers = {};
}

void PopupController::ShowShareFinishPopup() { PUView().tryOpenPopup(*_config.ShareFinishPopupPanel); }

void PopupController::ShowColorPickerPopup() { PUView().tryOpenPopup(*_config.ColorPickerPopupPanel); }

void PopupController::ShowColorPickerPopup(Color startColor, std::function<void(Color)> onPicked) {
  ShowColorPickerPopup();
  _config.colorPickerView->SetColor(startColor);
  *ColorPickerView::HandleColorPicked = std::move(onPicked);
}

PopupType PopupController::OpenPanel() const {
  const Node* open = PUView().currentlyOpenPopup();
  if (!open) return PopupType::none;
  if (open == _config.YesNoPopupPanel.Get()) return PopupType::YesNoQuestion;
  if (open == _config.ShareFinishPopupPanel.Get()) return PopupType::ShareFinish;
  // Whatever is left counts as the colour picker, so a fourth panel would need its own test above.
  return PopupType::ColorPicker;
}

bool PopupController::DismissOpenPanel() {
  if (!PUView().IsPopupShown()) return false;
  // Only a question has an action for it; the other panels just close.
  HandlePressX();
  return true;
}

}  // namespace coloring
