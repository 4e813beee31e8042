// How a text box answers the finger: on the text itself, and on its button bar.
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "tools/ports/text_tool_bars.h"
#include "tools/text/button_bar.h"
#include "tools/text/text_manager.h"
#include "tools/text/text_object.h"

namespace coloring {
namespace {

constexpr double doubleClickLimitToOpenKeyboard = 0.3;

}  // namespace

void TextObject::OnUpdate() {
  // Lifting the finger ends the drag, so the next one measures its own offset.
  if (!Input::PointerHeld()) _fingerAndTextContainerDifference.reset();
  PlacedObject::OnUpdate();
  if (IsDragable()) _buttonBar->FlipIfOutOfView();
}

void TextObject::OnTouchObject() {
  Log::Info("text Touch started");
  SetTouchOffsetFromText();
  // On a selected box a touch counts towards the double tap that opens the keyboard; on another it
  // takes the usual way to a selection.
  IsInEditMode() ? OnDoubleClickHandleKeyboard() : PlacedObject::OnTouchObject();
}

void TextObject::OnPointerUp() {
  Log::Info("text on point up");
  PlacedObject::OnPointerUp();
}

void TextObject::OnTouchHoldStampToSelect() {
  Log::Info("text selected by holding the text");
  PlacedObject::OnTouchHoldStampToSelect();
}

void TextObject::SwitchToOwnTool() { DrawerMain::Instance()->ChangeDrawingModeToText(true); }

void TextObject::Select() {
  TextManager::Instance()->ActivateTextEditMode(*this);
  // The touch that selects the box counts as the first tap, so one quick tap more opens the
  // keyboard.
  OnDoubleClickHandleKeyboard();
}

void TextObject::OnDoubleClickHandleKeyboard() {
  const double now = Clock::RealTime();
  // Each touch becomes the first tap for the next one. With touches at 0, 0.5 and 0.7 the second
  // comes too late, but the third follows it by 0.2 and opens the keyboard.
  const std::optional<double> firstClick = std::exchange(_firstClickTimeToOpenKeyboard, now);
  if (!firstClick || now - *firstClick > doubleClickLimitToOpenKeyboard) return;
  _firstClickTimeToOpenKeyboard.reset();
  OpenKeyboard();
}

// ---- Dragging

void TextObject::SetTouchOffsetFromText() {
  Log::Info("Text SetTouchOffsetFromText incl. isDraggable");
  _fingerAndTextContainerDifference.reset();
  if (Input::TouchCount() <= 1) _fingerAndTextContainerDifference = GetNode().Position() - Input::PointerPosition();
}

void TextObject::SetTextContainerPosition(glm::vec2 position, bool usingFinger) {
  if (Input::TouchCount() > 1) return;
  if (!_fingerAndTextContainerDifference) SetTouchOffsetFromText();
  // The offset keeps the box from jumping to the finger. A box at (100, 100) touched at (110, 120)
  // has the offset (-10, -20), so a finger at (150, 160) puts it at (140, 140).
  MoveWithinPage(usingFinger ? position + _fingerAndTextContainerDifference.value_or(glm::vec2(0)) : position);
}

// ---- The button bar

void TextObject::OnClickColorButtonInButtonsBar() { TextManager::ShowSelectBar(TextToolBars::kColorBar); }

void TextObject::OnClickFontButtonInButtonsBar() { TextManager::ShowSelectBar(TextToolBars::kFontBar); }

void TextObject::OpenKeyboard() { TextManager::Instance()->OpenKeyBoard(); }

void TextObject::DeactivateEditMode() {
  // The first true keeps the manager from logging, as this method reports the action itself.
  TextManager::Instance()->DeactivateTextEditMode(true, true);
  TextManager::ShowSelectBar(TextToolBars::kFontBar);
  ReportAction("Deactivated");
}

void TextObject::DeleteActiveText() {
  // Deselecting needs the box to finish the keyboard and store its font mode, so it comes before
  // the removal.
  TextManager::Instance()->Deselect();
  TextManager::ShowSelectBar(TextToolBars::kFontBar);
  Remove();
  ReportAction("TextDeleted");
}

}  // namespace coloring
