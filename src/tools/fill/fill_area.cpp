/*
 * Shows one filled region on two layers that take turns: a new paint goes on the hidden layer and
 * fades in, and the old layer is switched off when the fade ends. SetInitialSprite must run before
 * SetInitialGradient, as it places the node and gives both layers their shape. Undo records carry
 * the previous look, while _colorHistory supplies the colour that the eyedropper's map gets back
 * when the creation is undone.
 */
#include "tools/fill/fill_area.h"

#include <algorithm>

#include "canvas/canvas_background.h"
#include "canvas/drawer_main.h"
#include "engine/scene/node_tweens.h"
#include "tools/eyedropper/eye_dropper.h"
#include "tools/fill/fill_drawer.h"
#include "tools/fill/fill_shape.h"

namespace coloring {
namespace {

constexpr float kFadeSeconds = 0.8f;

// In units of `scale` drawing pixels, from the drawing pixel `origin`.
MeshPtr ShapeMesh(std::span<const PixelRun> shape, glm::vec2 origin, float scale) {
  const PixelRect bounds = BoundsOf(shape);
  Mesh mesh;
  mesh.texture = Texture::Create(ShapeBitmap(shape, bounds), {.filter = FilterMode::Point});
  for (const PixelRect& part : TightCover(shape)) {
    // The corners are relative to the origin, but the texture coordinates to the shape's bounds,
    // since the bitmap covers just those.
    mesh.AddQuad(Rect::FromSize((glm::vec2(part.min) - origin) / scale, glm::vec2(part.size) / scale),
                 Rect::FromSize(glm::vec2(part.min - bounds.min) / glm::vec2(bounds.size),
                                glm::vec2(part.size) / glm::vec2(bounds.size)));
  }
  return std::make_shared<const SealedMesh>(std::move(mesh));
}

}  // namespace

void fillArea::OnCreate() {
  CanvasBackground::OnFinishAnimations.Subscribe(this, [this] {
    // Completing the fade also runs its end handler, which hides the old layer.
    if (GetNode().IsActiveSelf()) _currentTween.Complete();
  });
}

void fillArea::SetInitialSprite(const Outline& outline, std::string_view sortingLayer, AreaRegister::Id fillObjectID,
                                Color previousColor) {
  _sortingLayerName = sortingLayer;
  _fillObjectID = fillObjectID;
  _shape = outline.shape;
  _colorHistory.push_back(previousColor);

  const glm::vec2 size = outline.region.size;
  const float resizeFactor = std::min(size.x, size.y) >= MIN_FILL_AREA_SIZE_FOR_RESIZING ? 2 : 1;
  // Rounding up keeps odd sizes covered: 101 x 60 at factor 2 becomes 51 x 30 texels. The centre
  // is taken from the rounded size, so the lower left corner stays exactly on the region's.
  const glm::vec2 texels = glm::ceil(size / resizeFactor);
  const glm::vec2 centre = glm::vec2(outline.region.min) + texels * resizeFactor / 2.f;
  GetNode().SetPlacement(Placement::At(anchor::kBottomLeft, centre, texels));
  GetNode().SetScale(glm::vec2(resizeFactor));

  // Needs the same centre and factor as the node, or the shape would shift against the lines.
  const MeshPtr mesh = ShapeMesh(outline.shape, centre, resizeFactor);
  _fillObjectColors = mesh->texture;
  for (const Handle<FillLayer>& layer : _config.layers) layer->SetShape(mesh);
}

void fillArea::SetInitialGradient(glm::vec2 centerPosition, const FillPaint& paint, int sortingOrderInLayer) {
  FadeIn(Coat({paint, GetNode().WorldToLocal(centerPosition), sortingOrderInLayer}));
  _colorHistory.push_back(paint.color);
  DrawerMain::Instance()->addToUndoStack({GetNode(), UndoAction::CreateFloodfillObject}, true);
}

void fillArea::updateGradient(glm::vec2 centerPosition, const FillPaint& paint, int sortingOrderInLayer) {
  const Look look{paint, GetNode().WorldToLocal(centerPosition), sortingOrderInLayer};
  // Has to come before the layers swap. The end handler hides the layer that is not current, and
  // after the swap that would be the one still showing the old paint.
  _currentTween.Complete();
  // Coat overwrites _look, so the undo record needs its copy now.
  const Look previous = _look;
  _currentLayer = 1 - _currentLayer;
  Node& layer = Coat(look);
  // The layer may still be opaque from its earlier turn, and the fade would then show nothing.
  layer.SetOpacity(0);
  FadeIn(layer);
  _colorHistory.push_back(paint.color);
  RegisterColor(paint.color);
  DrawerMain::Instance()->addToUndoStack({GetNode(), UndoAction::ChangeGradient, previous}, true);
}

void fillArea::Undo(const UndoStackObject& record) {
  ShowAtOnce(record.Previous<Look>());
  // Takes off the one colour that updateGradient put on, so that history and undo steps stay in
  // pace.
  _colorHistory.pop_back();
  RegisterColor(_look.paint.color);
}

void fillArea::OnCreationUndone() {
  // With just the first fill left, the history holds the colour before it and its own, so the
  // second last is what the map showed before.
  if (_colorHistory.size() >= 2) RegisterColor(_colorHistory.end()[-2]);
}

void fillArea::hideForUndo() { UndoHistory::TakeBack({GetNode(), UndoAction::CreateFloodfillObject}); }

Action fillArea::Rewind(const UndoStackObject& record) {
  const Look present = _look;
  // Changes only what is shown; the history and the colour map keep the present state. The
  // returned action puts the present look back and must run while this area still exists.
  ShowAtOnce(record.Previous<Look>());
  return [this, present] { ShowAtOnce(present); };
}

bool fillArea::ShowsAs(const FillPaint& paint, glm::vec2 centerPosition) const {
  return LooksAs({paint, GetNode().WorldToLocal(centerPosition)});
}

// The area shows that already. A plain colour looks the same wherever it was tapped, whatever the gradient settings
// are; a gradient runs towards white whatever its colour is set to.
bool fillArea::LooksAs(const Look& look) const {
  const FillPaint &now = _look.paint, &then = look.paint;
  if (now.color != then.color || now.gradient.gradientType != then.gradient.gradientType) return false;
  if (now.gradient.gradientType == GradientType::none) return true;
  // Works on copies, so the stored paint keeps its gradient colour.
  const auto towardsWhite = [](GradientSettings gradient) {
    gradient.gradientColor = kWhite;
    return gradient;
  };
  return towardsWhite(now.gradient) == towardsWhite(then.gradient) && _look.focalPoint == look.focalPoint;
}

// Paints the current layer.
Node& fillArea::Coat(const Look& look) {
  _look = look;
  FillLayer& layer = *_config.layers[_currentLayer];
  layer.Paint(look.paint, GetNode().LocalToWorld() * look.focalPoint);
  layer.GetNode().SetSorting(_sortingLayerName, look.sortingOrder);
  layer.GetNode().SetActive(true);
  return layer.GetNode();
}

void fillArea::FadeIn(Node& layer) {
  _currentTween =
      TweenOpacity(layer, 1, kFadeSeconds).Eased(Ease::OutCubic).OnComplete([this] { colorTransitionEnded(); });
}

void fillArea::ShowAtOnce(const Look& look) {
  // Brings the current layer to full opacity and hides the other, so repainting the current one is
  // enough and no swap is needed.
  _currentTween.Complete();
  Coat(look);
}

void fillArea::colorTransitionEnded() { _config.layers[1 - _currentLayer]->GetNode().SetActive(false); }

void fillArea::RegisterColor(Color color) const {
  EyeDropper::Instance()->RegisterColorOnForFillObject(FillDrawer::Instance()->fillObjectIDForPixel(), _fillObjectID,
                                                       color);
}

}  // namespace coloring
