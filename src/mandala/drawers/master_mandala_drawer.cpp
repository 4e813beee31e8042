/*
 * Carries a line from its first point to the list of drawn lines. DrawStartLine creates the copies
 * and their undo record, FinishLine or KeepLine moves the line into _drawnLines, and cancelling
 * destroys it instead. The size of _drawnLines is the number of the current line, so names, undo
 * records and the list must stay in step.
 */
#include "mandala/drawers/master_mandala_drawer.h"

#include "canvas/drawer_main.h"
#include "mandala/mandala_creator.h"
#include "mandala/rotation_space.h"

namespace coloring {
namespace {

constexpr int kFinishedOrder = 1;

MandalaCreator& Creator() { return *MandalaCreator::Instance(); }

}  // namespace

void MasterMandalaDrawer::AppStart() {
  ChangeNumberOfSegments(Creator().NumberOfSegments());
  InitDrawer();
  Creator().OnChangeNumberOfSegements.Subscribe(this, &MasterMandalaDrawer::HandleChangeInNumberOfSegments);
}

void MasterMandalaDrawer::HandleChangeInNumberOfSegments(int number) {
  // A drawer that is not selected keeps its old number. It catches up when it is chosen, because
  // the creator raises the event again after switching tools.
  if (Creator().activeCreatorDrawingTool() == this) ChangeNumberOfSegments(number);
}

void MasterMandalaDrawer::InitDrawer() {
  // Must come before the list is cleared: cancelling finds the undo record by the line's name,
  // which contains the size of _drawnLines.
  CancelCurrentDrawingAction();
  for (MandalaLine& line : _drawnLines) line.Destroy();
  _drawnLines.clear();
}

float MasterMandalaDrawer::LineThickness() const { return Creator().UnzoomedLineThickness() * ZoomScale(); }

void MasterMandalaDrawer::DrawBegin(glm::vec2 touchPosition, int /*sortingOrder*/) {
  _pointStartTouch = ScreenToRotationSpace(touchPosition);
}

std::string MasterMandalaDrawer::CurrentNamePrefix() const {
  // With two lines drawn, the base name EllipseMandalaLine gives "EllipseMandalaLine-2-", and the
  // copies add 0, 1 and so on.
  return fmt::format("{}-{}-", _baseLineName, _drawnLines.size());
}

void MasterMandalaDrawer::DrawStartLine() {
  _currentLine.emplace(CurrentNamePrefix(), _numberOfSymmetrySegments);
  // The prefix is the same as in the line above, as _drawnLines grows only in KeepLine. Undo
  // relies on this to find the copies by name.
  Creator().addLineToUndoStackBeforeAddingPoints(CurrentNamePrefix(), _numberOfSymmetrySegments, this);
}

void MasterMandalaDrawer::FinishLine(std::span<const glm::vec2> points) {
  _currentLine->Draw(points);
  _currentLine->Finish(kBlack, kFinishedOrder);
  // Has to precede KeepLine, which moves the line away and empties _currentLine.
  Creator().registerNewMandalaLines(_currentLine->Copies());
  KeepLine();
  Creator().SetOkButtonStatus(true);
}

void MasterMandalaDrawer::DrawDot() {
  DrawStartLine();
  FinishLine(DotAt(_pointStartTouch));
}

void MasterMandalaDrawer::KeepLine() {
  _drawnLines.push_back(std::move(*_currentLine));
  _currentLine.reset();
}

void MasterMandalaDrawer::CancelCurrentDrawingAction() {
  if (!_currentLine) return;
  _currentLine->Destroy();
  _currentLine.reset();
  // A step that undid nothing would keep the creator offering a mandala that is not there.
  DrawerMain::Instance()->removeLastUndoStackIf([prefix = CurrentNamePrefix()](const UndoStackObject& record) {
    return record.action == UndoAction::RemoveSymmetryLines &&
           record.Previous<SymmetryLines>().firstPartOfLineName == prefix;
  });
}

}  // namespace coloring
