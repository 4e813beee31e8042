/*
 * Shows one drawn line as several rotated copies under the creator's canvas. The constructor hands
 * the same point list to each copy, and the rotation of a copy's node puts it into its segment.
 * Draw therefore converts and writes the points once and then redraws the copies. Finish changes
 * the look and layer and leaves the points alone.
 */
#include "mandala/drawers/mandala_line.h"

#include "canvas/canvas_background.h"
#include "engine/gfx/vector_line.h"
#include "foundation/scene_layers.h"
#include "mandala/mandala_creator.h"
#include "mandala/rotation_space.h"

namespace coloring {
namespace {

constexpr Color kUnfinishedColor{0, 0, 1, 1};
constexpr int kUnfinishedOrder = 2;

void SetPropertiesOffCurrentLine(VectorLine& copy) {
  copy.SetEndCap(MandalaCreator::kEndCap);
  copy.SetColor(kUnfinishedColor);
  copy.GetNode().SetSorting(sorting_layer::kColoringPage, kUnfinishedOrder);
}

}  // namespace

// The copies are measured in drawing pixels, so their width on the screen follows the zoom by itself.
MandalaLine::MandalaLine(const std::string& namePrefix, int copies) {
  Node& canvas = CanvasBackground::Instance()->MandalaCreatorCanvas();
  // One list for all copies: Draw writes through the first copy alone, so a list per copy would
  // leave the others without points. The width is taken here once, so the creator must have worked
  // out its line thickness before.
  const VectorLine::Config config{.points = MakePointList(0),
                                  .width = MandalaCreator::Instance()->UnzoomedLineThickness()};
  for (int i = 0; i < copies; ++i) {
    Node& node = canvas.AddChild(namePrefix + std::to_string(i));
    node.SetRotation(SegmentAngle(i, copies));
    VectorLine& copy = node.Add<VectorLine>(config);
    SetPropertiesOffCurrentLine(copy);
    _copies.emplace_back(copy);
  }
}

void MandalaLine::Draw(std::span<const glm::vec2> points) {
  // With no copies there is no front() to write through.
  if (_copies.empty()) return;
  *_copies.front()->Points() = ToDrawingPixels(points);
  for (const Handle<VectorLine>& copy : _copies) copy->Draw();
}

void MandalaLine::Finish(Color color, int sortingOrder) {
  for (const Handle<VectorLine>& copy : _copies) {
    // Replaces the colour and order that marked the line as unfinished; the layer is set here for
    // the first time.
    copy->SetColor(color);
    copy->GetNode().SetSortingOrder(sortingOrder);
    copy->GetNode().SetLayer(object_layer::kCreatedColoringPage);
  }
}

void MandalaLine::Destroy() {
  // The exchange empties _copies before the nodes go, so a second call finds nothing to destroy.
  for (const Handle<VectorLine>& copy : std::exchange(_copies, {})) copy->GetNode().Destroy();
}

}  // namespace coloring
