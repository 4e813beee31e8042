/*
 * Holds what the mandala drawers share: segment number, line width, active tool, snap grid and
 * registered lines. InitializeMandalaEnvironment sets these up once and then starts the drawers,
 * which call back into this object while they draw. A line's undo record comes first and carries
 * its number on the grid; its points are marked and its copies registered later. Undo hands that
 * number back to the grid.
 */
#include "mandala/mandala_creator.h"

#include <algorithm>

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "engine/core/application.h"
#include "engine/gfx/vector_line.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/model/current_drawing_model.h"
#include "foundation/ports/navigator.h"
#include "foundation/scene_layers.h"
#include "mandala/rotation_space.h"

namespace coloring {
namespace {

constexpr float kLineThicknessFactorOfScreenHeight = 0.0035f;
constexpr float kThinnestLine = 3;
constexpr float kSnapFactorOfScreenHeight = 0.008f;

// The smaller width is this share of the usual one, but no less than these pixels.
constexpr float kSmallerWidthFactor = 0.6f;
constexpr float kThinnestSmallerLine = 2.2f;

IDrawer& FindDrawer(std::string_view nodeName) { return *Scene::Find(nodeName)->Get<IDrawer>(); }

}  // namespace

void MandalaCreator::OnStart() {
  Navigator::OnBeforeScreenChange.Subscribe(this, [this](ScreenType /*from*/, ScreenType to) {
    if (to == ScreenType::MandalCreator) InitializeMandalaEnvironment();
  });
}

void MandalaCreator::InitializeMandalaEnvironment() {
  // Later entries to the screen return here and so keep the chosen segments, tool and lines.
  if (std::exchange(_isMandalaCreatorInitialized, true)) return;
  // Comes before the drawers start, as AppStart reads the number.
  SetNumberOfSegments(kDefaultNumberOfSegments);

  const auto screenHeight = static_cast<float>(Screen::Height());
  // A height of 1920 gives a width of 6.72 and a snap distance of 15; below about 857 pixels the
  // minimum width of 3 applies.
  _unzoomedLineThickness = std::max(kLineThicknessFactorOfScreenHeight * screenHeight, kThinnestLine);
  _distanceForLineSnap = RoundToInt(kSnapFactorOfScreenHeight * screenHeight);
  // A solid round line needs no textures, and thousands of copies draw faster without.
  VectorLine::RegisterEndCap(std::string(kEndCap), nullptr, nullptr);

  _activeCreatorDrawingTool = &FindDrawer(drawer_node::kMirrored);
  for (const std::string_view name : drawer_node::kAll) {
    IDrawer& drawer = FindDrawer(name);
    drawer.AppStart();
    drawer.SetSortingLayer(sorting_layer::kBackground);
  }
}

// ---- Segments

void MandalaCreator::SetNumberOfSegments(int number) {
  // Rebuilds the guide lines but does not tell the drawers, so a slider can pass through many
  // values without touching them.
  _numberOfSegments = number;
  setHelperLines();
}

void MandalaCreator::SetNumberOfSegmentsFromSlider(float number) {
  SetNumberOfSegments(RoundToInt(number));
  // Needed after every step, because the rebuilt guide lines start out in the passive colour.
  highlightHelperlines(true);
}

void MandalaCreator::SetNumberOfSegmentsFromSliderEndDrag() {
  // The active drawer takes over the number here, for its next line.
  OnChangeNumberOfSegements.Raise(_numberOfSegments);
  highlightHelperlines(false);
  AnalyticsHandler::LogDefaultActivityEvent(LogType::MandalaCreatorAction, "SegmentsChanged", {}, _numberOfSegments);
}

void MandalaCreator::setHelperLines() {
  for (const Handle<Graphic>& line : std::exchange(_helperLines, {})) line->GetNode().Destroy();
  // A single segment has no borders to show, so the old guide lines go and no new ones come.
  if (_numberOfSegments < 2) return;
  for (int i = 0; i < _numberOfSegments; ++i) {
    Graphic& line = _config.helperLineMaster(*_config.helperLinesParent);
    line.GetNode().SetRotation(SegmentAngle(i, _numberOfSegments));
    _helperLines.emplace_back(line);
  }
  highlightHelperlines(false);
}

void MandalaCreator::highlightHelperlines(bool highlighted) {
  for (const Handle<Graphic>& line : _helperLines) {
    line->SetColor(highlighted ? _config.higlightedHelperlineColor : _config.passiveHelperLineColor);
  }
}

void MandalaCreator::ShowHelperLines(bool doshow) { _config.helperLinesParent->SetActive(doshow); }

// ---- Tools

void MandalaCreator::setDrawerToStraight(bool toggleOn) {
  if (toggleOn) SelectDrawer(drawer_node::kStraightLine, "StraightLines");
}

void MandalaCreator::setDrawerToFreehand(bool toggleOn) {
  if (toggleOn) SelectDrawer(drawer_node::kFreehand, "Freehand");
}

void MandalaCreator::setDrawerToEllipse(bool toggleOn) {
  if (toggleOn) SelectDrawer(drawer_node::kEllipse, "Elipse");
}

void MandalaCreator::setDrawerToSquare(bool toggleOn) {
  if (toggleOn) SelectDrawer(drawer_node::kDiamond, "Square");
}

void MandalaCreator::setDrawerToTriangle(bool toggleOn) {
  if (toggleOn) SelectDrawer(drawer_node::kTriangle, "Triangle");
}

void MandalaCreator::setDrawerToSymmetry(bool toggleOn) {
  if (toggleOn) SelectDrawer(drawer_node::kMirrored, "Symmetry");
}

void MandalaCreator::SelectDrawer(std::string_view nodeName, std::string_view analyticsLabel) {
  // Must be set before the event is raised: a drawer accepts the number only if it is the active
  // tool. This is how a newly chosen drawer learns of changes made while another was in use.
  _activeCreatorDrawingTool = &FindDrawer(nodeName);
  OnChangeNumberOfSegements.Raise(_numberOfSegments);
  DrawerMain::Instance()->ChangeDrawingModeToMandalaCreator(true);
  AnalyticsHandler::LogDefaultActivityEvent(LogType::MandalaCreationButton, analyticsLabel);
}

// ---- Lines

void MandalaCreator::addLineToUndoStackBeforeAddingPoints(std::string baseLineName, int numberOffSymSegments,
                                                          const IDrawer* caller) {
  const bool isMirrorPencil = caller && caller == _mirrorPencil;
  // The mirror pencil opens no grid line of its own. If the normal line has number 7, the twin's
  // record carries 7 as well, and both lines' points count as one line on the grid. A null caller
  // counts as an ordinary drawer.
  if (!isMirrorPencil) _grid.BeginLine();
  const SymmetryLines lines{.firstPartOfLineName = std::move(baseLineName),
                            .numberOffLines = numberOffSymSegments,
                            .mandalaPointsUndoCounter = _grid.LineNumber(),
                            .isMirrorPencil = isMirrorPencil};
  DrawerMain::Instance()->addToUndoStack({.action = UndoAction::RemoveSymmetryLines, .previous = lines}, true);
}

void MandalaCreator::registerNewMandalaLines(std::span<const Handle<VectorLine>> lines) {
  _linesAreADesign = false;
  // Stores the width at registration as the base for later scaling.
  for (const Handle<VectorLine>& line : lines) _allMandalaLines.push_back({line, line->Width()});
}

void MandalaCreator::setAllLinesToSmallerWidth() {
  // A usual width of 6.72 shrinks by 0.6 to about 4.03. At 3 the factor rises to 2.2 / 3, about
  // 0.73, which keeps the line at 2.2 pixels. The thickness must be set by then, as it is the
  // divisor.
  ScaleAllLineWidths(std::max(kThinnestSmallerLine / _unzoomedLineThickness, kSmallerWidthFactor));
}

void MandalaCreator::setAllLinesToDefaultWidth() { ScaleAllLineWidths(1); }

void MandalaCreator::ScaleAllLineWidths(float factor) {
  for (const auto& [line, width] : _allMandalaLines) {
    // Scales from the registered width, not the present one, so repeated calls do not add up and a
    // factor of 1 restores the line.
    line->SetWidth(width * factor);
    line->Draw();
  }
}

void MandalaCreator::SetOkButtonStatus(bool active) {
  // Raised only on a change. The field is updated afterwards, so listeners should go by the
  // event's argument.
  if (active != _isMandalaAvailableForColoring) OnCreatedMandalaReadyForColoring.Raise(active);
  _isMandalaAvailableForColoring = active;
}

void MandalaCreator::ClearObjects() {
  // Before the first entry the drawers have not been started, and on the canvas screen the lines
  // are left alone.
  if (!_isMandalaCreatorInitialized || Navigator::Get().ActiveScreen() == ScreenType::canvas) return;
  Log::Info("TT2 cleanobjects mandala");
  // Each drawer destroys its lines first; then the grid marks and the handles that refer to those
  // lines are dropped.
  for (const std::string_view name : drawer_node::kAll) FindDrawer(name).ClearObjects();
  _grid.Clear();
  _allMandalaLines.clear();
  _linesAreADesign = false;
  SetOkButtonStatus(false);
}

// ---- Snapping

void MandalaCreator::undoLastLinePoints(int undoPointer) {
  _linesAreADesign = false;
  // The pointer is the number stored in the line's undo record as mandalaPointsUndoCounter.
  _grid.Undo(undoPointer);
}

void MandalaCreator::CreateAllPointsInLines() {
  // Starts an empty grid in the size of the current drawing, so a drawing must be set, and earlier
  // marks are gone.
  _grid = SnapGrid(Coloring::Instance()->CurrentDrawing()->DrawingSizeInt);
}

void MandalaCreator::adLinePoints(std::span<const glm::vec2> points) {
  // The grid works in drawing pixels, whereas the drawers deliver rotation space, which includes
  // the zoom.
  _grid.Mark(ToDrawingPixels(points), _numberOfSegments);
}

void MandalaCreator::adLinePoints(std::span<const glm::vec2> points, int startIndex, int endIndex) {
  // The end is exclusive: 4 and 9 mark the points 4 to 8. An empty or reversed range marks
  // nothing, which also keeps a negative length from reaching subspan.
  if (startIndex < endIndex) adLinePoints(points.subspan(startIndex, endIndex - startIndex));
}

glm::vec2 MandalaCreator::NearestLinePointInDirection(glm::vec2 sourcePointinRotationSpace, glm::vec2 direction) const {
  // Divides by the zoom for the search and multiplies the hit by it again. At zoom 2, (100, 40) is
  // looked up as (50, 20), and a hit at (52, 20) comes back as (104, 40). The snap distance is in
  // drawing pixels, so on the screen it grows with the zoom.
  const auto hit = _grid.NearestInDirection(sourcePointinRotationSpace / ZoomScale(), direction, _distanceForLineSnap);
  return hit ? *hit * ZoomScale() : sourcePointinRotationSpace;
}

}  // namespace coloring
