/*
 * Keeps a coarse map of colour ids in the current drawing's save data and picks colours from it.
 * InitialiseEyeDropper has to come first, as it chooses the drawing; without one, the map methods
 * return early or give white. Fills write ids into the map through the Register methods. During a
 * touch, RegisterStartTouch notes time and place, TryEyeDropperOnTouchMove starts the pick and
 * follows the finger, and HandleEndTouch announces the colour.
 */
#include "tools/eyedropper/eye_dropper.h"

#include <algorithm>

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "engine/core/clock.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/model/current_drawing_model.h"
#include "tools/eyedropper/eye_dropper_view.h"

namespace coloring {
namespace {

constexpr int kCell = EyeDropper::RESOLUTION_FACTOR;
// With cells of 5, the centres lie at pixels 2, 7, 12 and so on, in both directions.
constexpr int kCentre = kCell / 2;
constexpr std::size_t kMaxColors = 256;
static_assert(kCell == ColorIdGrid::kCellSize);

// The cells whose centres lie on the runs.
std::vector<glm::ivec2> CellsOn(std::span<const PixelRun> runs) {
  std::vector<glm::ivec2> cells;
  for (const PixelRun& run : runs) {
    if (run.y % kCell != kCentre) continue;
    // Starts at the first centre not left of the run, and `end` is exclusive: a run from 3 to 13
    // yields cells 1 and 2, with centres 7 and 12. A run that misses every centre yields none.
    for (int x = (run.begin + kCentre) / kCell; x * kCell + kCentre < run.end; ++x)
      cells.emplace_back(x, run.y / kCell);
  }
  return cells;
}

bool AcceptsTouches() { return Coloring::Instance()->CurrentDrawing() && DrawerMain::Instance()->DrawingEnabled(); }

}  // namespace

void EyeDropper::InitialiseEyeDropper(int canvasWidth, int canvasHeight) {
  _canvasSize = {canvasWidth, canvasHeight};
  // Has to be cleared before ForgetColors below, which does nothing while the eyedropper is
  // disabled.
  _eyeDropperDisabled = false;
  _drawing = Coloring::Instance()->CurrentDrawing();
  const ColoringPageModel& page = *_drawing->ColoringPage;
  const bool hasMap = _drawing->CurrentDrawinSaveData.Fits(_canvasSize);
  // A new map knows only white, so a saved drawing that comes without a fitting map goes without
  // the eyedropper rather than getting an empty one.
  if (page.IsClearColoringPage() || (page.IsSavedDrawing() && !hasMap)) {
    _drawing = nullptr;
  } else if (!hasMap) {
    ForgetColors();
  }
}

void EyeDropper::ForgetColors() {
  if (EyeDropperDisabled()) return;
  // White comes first in the list and so has id 0, which the pick treats as not coloured.
  _drawing->CurrentDrawinSaveData = {{SerializableColor::GetSerializableColorFromColor(kWhite)},
                                     ColorIdGrid(ColorIdGrid::SizeFor(_canvasSize))};
}

// ---- The map

ColorIdGrid& EyeDropper::Cells() const { return _drawing->CurrentDrawinSaveData.EyeDropperColorIdsPerPixel; }

Color EyeDropper::ColorOfCell(glm::ivec2 cell) const {
  return SerializableColor::GetColorFromSerializableColor(
      _drawing->CurrentDrawinSaveData.EyeDropperColorsOnID[Cells()[cell]]);
}

glm::ivec2 EyeDropper::getPositionOnRescaledCanvas(glm::ivec2 originalPositionOnCanvas) {
  // Rounds down below zero too: pixel -1 goes to cell -1, where integer division would give cell
  // 0.
  return glm::floor(glm::vec2(originalPositionOnCanvas) / float{kCell});
}

Color EyeDropper::GetColorForPositionOnCanvas(glm::ivec2 positionOnCanvas) const {
  // A position that clamping would move lies outside the canvas, and counts as white.
  if (EyeDropperDisabled() || positionOnCanvas != glm::clamp(positionOnCanvas, {}, _canvasSize - 1)) return kWhite;
  return ColorOfCell(getPositionOnRescaledCanvas(positionOnCanvas));
}

Color EyeDropper::GetColorOfPixels(std::span<const PixelRun> pixels) const {
  const std::vector<glm::ivec2> cells = CellsOn(pixels);
  // The first cell speaks for the whole region. A region too small to cover a cell's centre counts
  // as white.
  return EyeDropperDisabled() || cells.empty() ? kWhite : ColorOfCell(cells.front());
}

std::uint8_t EyeDropper::getColorIdForCurrentColor(Color curColor) {
  if (EyeDropperDisabled()) return 0;
  std::vector<SerializableColor>& colors = _drawing->CurrentDrawinSaveData.EyeDropperColorsOnID;
  const auto color = SerializableColor::GetSerializableColorFromColor(curColor);
  if (colors.size() < kMaxColors && std::ranges::count(colors, color) == 0) colors.push_back(color);

  // Ids are bytes, so only the first 256 colours can be named, even if the list is longer. The
  // search also finds a colour that was just added, as nothing is nearer to it than itself.
  const std::span known = std::span(colors).first(std::min(colors.size(), kMaxColors));
  const auto nearest = std::ranges::min_element(known, {}, [&](SerializableColor other) {
    return SquaredDistance(curColor, SerializableColor::GetColorFromSerializableColor(other));
  });
  return static_cast<std::uint8_t>(nearest - known.begin());
}

void EyeDropper::RegisterColorOnPixels(std::span<const PixelRun> markedAreaPixels, Color curColor) {
  if (EyeDropperDisabled()) return;
  const std::uint8_t id = getColorIdForCurrentColor(curColor);
  for (const glm::ivec2 cell : CellsOn(markedAreaPixels)) Cells()[cell] = id;
}

void EyeDropper::RegisterColorOnForFillObject(std::span<const std::int16_t> fillObjectIDForPixel, int objectID,
                                              Color curColor) {
  // The ids are read row by row with the canvas width, so an array of another size would give
  // wrong pixels.
  if (EyeDropperDisabled() || std::ssize(fillObjectIDForPixel) != _canvasSize.x * _canvasSize.y) return;
  const std::uint8_t id = getColorIdForCurrentColor(curColor);
  for (int y = kCentre; y < _canvasSize.y; y += kCell) {
    for (int x = kCentre; x < _canvasSize.x; x += kCell) {
      // Only the centres are looked at: pixel (7, 12) decides for cell (1, 2).
      if (fillObjectIDForPixel[x + y * _canvasSize.x] == objectID) Cells()[{x / kCell, y / kCell}] = id;
    }
  }
}

std::optional<glm::ivec2> EyeDropper::findColoredPixelInNeighborhood(glm::ivec2 startPixel) const {
  if (EyeDropperDisabled()) return std::nullopt;
  // Takes a cell, not a pixel, despite the parameter's name. The first coloured neighbour in this
  // order wins, beginning at (-1, -1), and not the nearest one.
  for (const int dx : {-1, 0, 1}) {
    for (const int dy : {-1, 0, 1}) {
      const glm::ivec2 cell = startPixel + glm::ivec2(dx, dy);
      if (Cells().Contains(cell) && Cells()[cell] != 0) return cell;
    }
  }
  return std::nullopt;
}

// ---- The pick

void EyeDropper::RegisterStartTouch(glm::vec2 touchPosition) {
  if (!AcceptsTouches()) return;
  _timeStartTouch = Clock::RealTime();
  _positionStartTouchOnCanvas = Coloring::Instance()->getPositionOnCanvasFromScreenPosition(touchPosition);
}

bool EyeDropper::IsHeldLongEnough(glm::ivec2 pixel) const {
  const float moved = glm::distance(glm::vec2(pixel), glm::vec2(_positionStartTouchOnCanvas));
  // The finger must rest for over half a second near where it came down. Once a pick is running it
  // may move any distance.
  return Clock::RealTime() - _timeStartTouch > TIME_TRESHOLD_FOR_EYEDROPPER &&
         (_eyeDropperBusy || moved < DrawerMain::Instance()->MinimumDragDistance());
}

void EyeDropper::TryEyeDropperOnTouchMove(glm::vec2 touchPositionOnScreen) {
  if (EyeDropperDisabled() || !AcceptsTouches()) return;
  DrawerMain& canvas = *DrawerMain::Instance();
  const glm::ivec2 pixel = Coloring::Instance()->getPositionOnCanvasFromScreenPosition(touchPositionOnScreen);
  if (!canvas.EyeDropperEnabledByButton() && !IsHeldLongEnough(pixel)) return;
  // Keeps a margin of one pixel at the low edges and a whole cell at the high ones, so that the
  // cell read below lies within the canvas.
  if (pixel.x < 1 || pixel.y < 1 || pixel.x >= _canvasSize.x - kCell || pixel.y >= _canvasSize.y - kCell) return;

  std::optional<glm::ivec2> cell = getPositionOnRescaledCanvas(pixel);
  // Only the start of a pick looks around for colour, and it fails if there is none. A running
  // pick stays on its own cell; over an uncoloured one the bubble moves on but the colour stays.
  if (Cells()[*cell] == 0 && !_eyeDropperBusy) cell = findColoredPixelInNeighborhood(*cell);
  if (!cell) return;
  if (Cells()[*cell] != 0) canvas.ChangeCurColor(ColorOfCell(*cell));
  // Has to follow the colour change, as the bubble takes its colour from the canvas.
  handleEyeView(touchPositionOnScreen);
  _eyeDropperBusy = true;
}

void EyeDropper::handleEyeView(glm::vec2 touchPositionOnScreen) {
  if (!_eyeView) {
    // Made at the first pick and then kept; between picks it is only hidden.
    _eyeView = _config.eyeViewTemplate(*_config.eyeViewParent);
    _eyeView->GetNode().SetSiblingIndex(0);
  }
  _eyeView->SetActive(true);
  _eyeView->SetPosition(touchPositionOnScreen);
  _eyeView->SetColor(DrawerMain::Instance()->CurColor());
  OnEyeDropperActivated.Raise();
}

void EyeDropper::HandleEndTouch() {
  // The flag tells a pick from an ordinary touch, so it is read before it is cleared.
  if (_eyeDropperBusy) OnColorPickedByEyedropper.Raise(DrawerMain::Instance()->CurColor());
  _eyeDropperBusy = false;
  if (_eyeView) _eyeView->SetActive(false);
  AnalyticsHandler::SetEyeDropperUsed(true);
}

}  // namespace coloring
