/*
 * Colours a mesh by blending four corner colours, which the picker's events can refill. The
 * widgets that follow the picker write the corners and mark the mesh dirty; ModifyMesh then
 * colours the vertices from them. Writers and ModifyMesh must agree on the corner order of
 * CornerColors.
 */
#include "ui/picker/gradation.h"

namespace coloring::Tintkit {

void GradationUI::ModifyMesh(Mesh& mesh) {
  const Rect rect = GetNode().LocalRect();
  if (rect.IsEmpty()) return;
  for (Vertex& vertex : mesh.vertices) {
    const glm::vec2 at = glm::clamp((vertex.position - rect.min) / rect.Size(), 0.f, 1.f);
    // Blends up the left and right edges first, then across: at (0.5, 1) this is halfway between
    // colors[1] and colors[2].
    const Color color = Lerp(Lerp(colors[0], colors[1], at.y), Lerp(colors[3], colors[2], at.y), at.x);
    vertex.color = (useAlpha ? color : color.WithAlpha(1)).ToBytes();
  }
}

void GradationRect::Listen(ColorPicker& picker) {
  picker.OnChange_Color.Subscribe(this, &GradationRect::UpdateUIC);
  picker.OnChange_HSV.Subscribe(this, &GradationRect::UpdateUIH);
}

template <class Model>
void GradationRect::Spread(Model base, float* (*componentOf)(Model&, ColorAxis), Color (*toColor)(Model)) {
  if (!useAlpha) base.a = 1;
  float* const x = componentOf(base, _xAxis);
  float* const y = componentOf(base, _yAxis);
  // Both event handlers come here; the one whose model has neither axis leaves now and does not
  // overwrite the other's corners.
  if (!x && !y) return;
  const Corners corners = Rect{{0, 0}, {1, 1}}.ToCorners();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (x) *x = corners[i].x;
    if (y) *y = corners[i].y;
    colors[i] = toColor(base);
  }
  UpdateColors();
}

void GradationRect::UpdateUIC(Color color) {
  Spread<Color>(color, RgbComponent, [](Color corner) { return corner; });
}

void GradationRect::UpdateUIH(HSV hsv) { Spread(hsv, HsvComponent, HSV::HSVToColor); }

void AlphaRect::UpdateUI(HSV hsv) {
  const float value = ValueAlong(_config.Property, hsv, 1);
  for (Color& corner : colors) corner.a = _config.InverseValue ? 1 - value : value;
  UpdateColors();
}

void GradationSurface::BuildMesh(Mesh& mesh) {
  constexpr int kCells = 12;
  const Rect rect = GetNode().LocalRect();
  // Neighbouring cells compute a shared corner from the same x and y, so no gap opens between
  // them.
  const auto point = [&](int x, int y) { return rect.min + rect.Size() * glm::vec2(x, y) / float{kCells}; };
  for (int y = 0; y < kCells; ++y) {
    for (int x = 0; x < kCells; ++x) mesh.AddQuad({point(x, y), point(x + 1, y + 1)});
  }
}

}  // namespace coloring::Tintkit
