/*
 * Passes the touches on one font button to the TextManager: a press makes its font the active one
 * for new boxes, and a tap changes the selected box or, without one, draws a new one.
 */
#include "tools/text/text_selection_button.h"

#include "tools/text/text_drawer.h"
#include "tools/text/text_manager.h"

namespace coloring {

void TextSelectionButton::SetMotherTouched(bool touched) { DrawerMain::Instance()->SetTextMotherTouched(touched); }

PlacedObject* TextSelectionButton::SelectedObject() const { return TextManager::Instance()->TextInEditMode(); }

void TextSelectionButton::OnPressed() {
  TextManager::Instance()->SetActiveFont(TextField().GetFont());
  TextManager::Instance()->Drawer().SetFontBackground(_config.backgroundImage);
}

void TextSelectionButton::OnTapped() {
  TextManager& texts = *TextManager::Instance();
  if (TextObject* selected = texts.TextInEditMode()) {
    texts.SetFont(TextField().GetFont().name);
    selected->SetNewFontButtonBackground(_config.backgroundImage);
  } else {
    texts.Drawer().DrawBegin({}, 0);
    // Opens the keyboard only if a new box has been made since the last time.
    texts.OpenKeyBoardAfterInstantiated();
  }
}

void TextSelectionButton::OnDraggedOut() { TextManager::Instance()->OpenKeyBoardAfterInstantiated(); }

}  // namespace coloring
