/*
 * Turns touches into line nodes. DrawBegin only notes where a stroke starts; the first DrawMove,
 * or DrawEnd after a tap, puts the prepared line under the page through StartLine. Further moves
 * feed the StrokePath, whose curve is copied into the line. DrawEnd drops the path and prepares
 * the next line, so a set path marks a stroke in progress. A new material or eraser state splits a
 * running stroke, while colour and thickness change its current line as a whole.
 */
#include "tools/brush/line_drawer.h"

#include "canvas/drawer_main.h"
#include "engine/core/application.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/vector_line.h"
#include "foundation/scene_layers.h"

namespace coloring {
namespace {

constexpr int kWarmUpStrokes = 5;
constexpr glm::vec2 kDotLength{0.001f, 0};

// On a line that carries on from another, which gets its end back when this one is taken away.
class Continuation : public Component, public Undoable {
 public:
  explicit Continuation(VectorLine& previous) : _previous(previous) {}

  void Undo(const UndoStackObject& /*record*/) override {}
  void OnCreationUndone() override {
    // The earlier line may already be destroyed, hence the handle and this check.
    if (_previous) _previous->Discontinue();
  }

 private:
  Handle<VectorLine> _previous;
};

}  // namespace

LineDrawer::LineDrawer(Config config)
    : _config(std::move(config)), _lineThickness(0.02f * static_cast<float>(Screen::Height())) {}

void LineDrawer::SetMaterial(std::string_view materialName) {
  if (const LineStyle* style = FindLineStyle(materialName)) _style = style;
  ReplacePreparedLine();
}

void LineDrawer::SetEraserActivated(bool activated) {
  if (std::exchange(_eraserActivated, activated) != activated) ReplacePreparedLine();
}

void LineDrawer::SetLineThicknessRelativePercentage(int percentage) {
  _lineThicknessRelativePercentage = percentage;
  SetThickness();
}

void LineDrawer::SetLineThicknessPromilOffScreenHeight(int promil) {
  _lineThicknessPromilOffScreenHeight = promil;
  SetThickness();
}

// At a screen height of 1600, 10 promil and 50 percent: 0.01 * 1200 = 12, and half of that is 6
// pixels. The result is rounded to whole pixels.
void LineDrawer::SetThickness() {
  const float full =
      static_cast<float>(_lineThicknessPromilOffScreenHeight) / 1000 * (0.75f * static_cast<float>(Screen::Height()));
  _lineThickness = static_cast<float>(RoundToInt(full * static_cast<float>(_lineThicknessRelativePercentage) / 100));
  ApplyProperties();
}

void LineDrawer::AppStart() {
  for (const LineStyle& style : kLineStyles) {
    VectorLine::RegisterEndCap(std::string(style.endCap), LoadTexture(style.lineTexture),
                               LoadTexture(style.capTexture));
  }
  InitDrawer();
}

void LineDrawer::InitDrawer() {
  for (const Handle<VectorLine>& line : std::exchange(_strokeLines, {})) {
    // Undoing a line or replacing a prepared one can leave an empty handle in the list.
    if (line) line->GetNode().Destroy();
  }
  _path.reset();
  SetThickness();
  PrepareLine();
  // The first call draws the warm-up strokes and then calls itself to clear them. The flag is set
  // before that, so it goes only one level deep.
  if (!_warmUpDone) {
    WarmUp();
    _warmUpDone = true;
    InitDrawer();
  }
}

void LineDrawer::WarmUp() {
  const float x = 0.5f * static_cast<float>(Screen::Height()), y = std::floor(static_cast<float>(Screen::Width()) / 2);
  for (int i = 0; i < kWarmUpStrokes; ++i) {
    DrawBegin({10, y}, 10);
    DrawMove({x, y});
    DrawMove({x, 10});
    DrawEnd();
  }
}

void LineDrawer::InitObject() {
  if (_path) DrawEnd();
  ReplacePreparedLine();
}

void LineDrawer::ActivateDrawer() {
  if (_curColor != DrawerMain::Instance()->CurColor()) ChangeColor();
}

void LineDrawer::ChangeColor() {
  _curColor = DrawerMain::Instance()->CurColor();
  ApplyProperties();
}

void LineDrawer::ClearObjects() {
  // A single entry without a path is just the prepared line, so there is nothing to clear.
  if (_strokeLines.size() > 1 || _path) InitDrawer();
}

void LineDrawer::PrepareLine() {
  Node& node = GetNode().AddChild("MyLine-" + std::to_string(_strokeLines.size()));
  _line = node.Add<VectorLine>(VectorLine::Config{.points = MakePointList(0), .joins = _style->joins});
  _strokeLines.push_back(_line);
  ApplyProperties();
}

void LineDrawer::ReplacePreparedLine() {
  if (_strokeLines.empty()) return;  // The first line is yet to come, and will have the settings.
  if (_path) {
    // What has been drawn so far keeps its look, and the stroke goes on from there.
    _pointStartTouch = _path->TouchPoints().back();
    // The last point is saved first, since this drops the path. The next DrawMove then finds none
    // and starts a line from that point, without another DrawBegin.
    DrawEnd();
  }
  if (_line) _line->GetNode().Destroy();
  PrepareLine();
}

void LineDrawer::ApplyProperties() {
  if (!_line) return;
  _line->SetEndCap(LookOfLine().endCap);
  if (!LookOfLine().drawsEndCaps) _line->SetEndCap("");
  // The eraser paints white over the page and leaves the earlier lines as they are.
  _line->SetColor(_eraserActivated ? kWhite : Color::FromBytes(_curColor.ToBytes()));
  _line->SetWidth(_lineThickness);
  // A thickness of 12 and a factor of 5 give a distance of 60.
  _line->SetMaxWeldDistance(_lineThickness * _config.maxWeldDistanceAsFactorOfLineThickness);
}

void LineDrawer::DrawBegin(glm::vec2 touchPosition, int sortingOrder) {
  // A stroke whose end was never reported is finished first.
  if (_path) DrawEnd();
  _pointStartTouch = touchPosition;
  _sortingOrderStartTouch = sortingOrder;
}

void LineDrawer::StartLine(StrokePath path) {
  _path = std::move(path);
  Node& node = _line->GetNode();
  // It pans and zooms with the page from now on, but its own units stay the screen pixels of this moment.
  node.SetParent(*_config.parentTransform);
  // Cancels the page's zoom: at a scale of 2 the line gets 0.5, so a width of 12 is still 12
  // screen pixels.
  node.SetScale(1.f / _config.parentTransform->WorldScale());
  node.SetPosition({0, 0});
  node.SetSorting(sorting_layer::kBackground, _sortingOrderStartTouch);
  // The warm-up's lines are nobody's drawing, and are gone before anyone could undo them.
  if (_warmUpDone) {
    DrawerMain::Instance()->addToUndoStack({.undoObject = node, .action = UndoAction::CreateObject}, true);
  }
}

void LineDrawer::DrawMove(glm::vec2 touchPosition) {
  if (!_line) return;
  if (!_path) StartLine({_config.tuning, _pointStartTouch});
  // Comes after StartLine, so even a first move that is too short makes the line undoable, and
  // DrawEnd can turn it into a dot.
  if (!_path->IsFarEnough(touchPosition, _lineThickness)) return;
  // Done before the point is added, so that it goes into the new line's path.
  if (_path->IsFull()) ContinueInNewLine(touchPosition);
  _path->Add(touchPosition, _lineThickness);
  DrawCurve();
}

void LineDrawer::ContinueInNewLine(glm::vec2 next) {
  const glm::vec2 joint = _path->TouchPoints().back();
  // Relies on a full path holding at least two points, and on neither step having zero length,
  // which could not be normalised.
  const glm::vec2 arriving = glm::normalize(joint - _path->TouchPoints().end()[-2]);
  const glm::vec2 leaving = glm::normalize(next - joint);
  // Must come before DrawEnd, which drops the path. The old line is drawn once more after it, from
  // the path as this call leaves it.
  StrokePath rest = _path->ContinueTowards(next);
  DrawCurve();

  // DrawEnd makes _line the next prepared line, so the full one is held by reference.
  VectorLine& full = *_line;
  DrawEnd();
  // In a sharp turn the two lines lie over each other anyway, and keep their own ends.
  if (glm::dot(arriving, leaving) > 0) {
    // The sum points midway between the two directions. Arriving (1, 0) and leaving (0.6, 0.8)
    // have a dot product of 0.6 and give (1.6, 0.8); from a right angle on, the product is 0 or
    // less and the lines stay unjoined.
    full.ContinueIn(*_line, arriving + leaving);
    _line->GetNode().Add<Continuation>(full);
  }
  StartLine(std::move(rest));
}

void LineDrawer::DrawCurve() {
  *_line->Points() = _path->Curve();
  _line->Draw();
}

void LineDrawer::DrawDot() {
  const glm::vec2 point = _path->TouchPoints().front();
  *_line->Points() = {point - kDotLength, point};
  // ApplyProperties takes the cap off for styles that draw none, but a dot this short needs it to
  // be seen.
  _line->SetEndCap(LookOfLine().endCap);
  _line->Draw();
}

void LineDrawer::DrawEnd() {
  if (_line) {
    // After a tap no DrawMove has started the line, so it starts here and, with a single point,
    // becomes a dot.
    if (!_path) StartLine({_config.tuning, _pointStartTouch});
    if (_path->TouchPoints().size() < 2) DrawDot();
    _line->GetNode().SetTag(std::string(paint_tag::kLine));
  }
  _path.reset();
  PrepareLine();
}

void LineDrawer::CancelCurrentDrawingAction() {
  // The line is destroyed below without an undo, so the earlier line gets its end back here.
  // Earlier lines of the same long stroke stay.
  if (auto* continuation = _line ? _line->GetNode().Get<Continuation>() : nullptr) continuation->OnCreationUndone();
  if (_path) {
    const Node* line = &_line->GetNode();
    // Removes the last record only if it belongs to this line, so that an older step is not lost.
    DrawerMain::Instance()->removeLastUndoStackIf(
        [line](const auto& record) { return record.undoObject.Get() == line; });
  }
  // Cleared first, or ReplacePreparedLine would finish the stroke and keep it.
  _path.reset();
  ReplacePreparedLine();
}

}  // namespace coloring
