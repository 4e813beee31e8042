// The brush, which is also the eraser. One empty line always waits for the next stroke; the settings change that line
// and later ones. A long stroke goes on in a new line, and each line is one undo step.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "canvas/drawer.h"
#include "engine/core/color.h"
#include "engine/scene/singleton.h"
#include "tools/brush/line_style.h"
#include "tools/brush/stroke_path.h"

namespace coloring {

class VectorLine;

class LineDrawer : public Singleton<LineDrawer>, public IDrawer {
 public:
  struct Config {
    Handle<Node> parentTransform;  // Takes the lines that are drawn.
    StrokeTuning tuning;
    float maxWeldDistanceAsFactorOfLineThickness = 5;
  };

  explicit LineDrawer(Config config);

  // By a name of kLineStyles; any other keeps the style.
  void SetMaterial(std::string_view materialName);
  const LineStyle& Style() const { return *_style; }

  bool EraserActivated() const { return _eraserActivated; }
  void SetEraserActivated(bool activated);

  // The thickness is a percentage of so many thousandths of three quarters of the screen's height. Setting either
  // number computes it again.
  int LineThicknessRelativePercentage() const { return _lineThicknessRelativePercentage; }
  void SetLineThicknessRelativePercentage(int percentage);
  int LineThicknessPromilOffScreenHeight() const { return _lineThicknessPromilOffScreenHeight; }
  void SetLineThicknessPromilOffScreenHeight(int promil);
  void SetThickness();
  float LineThickness() const { return _lineThickness; }  // In screen pixels.

  void AppStart() override;
  void InitObject() override;
  void ActivateDrawer() override;
  void ClearObjects() override;
  void DrawBegin(glm::vec2 touchPosition, int sortingOrder) override;
  void DrawMove(glm::vec2 touchPosition) override;
  void DrawEnd() override;
  void CancelCurrentDrawingAction() override;
  void ChangeColor() override;

 private:
  void InitDrawer();
  void WarmUp();

  void PrepareLine();
  void ReplacePreparedLine();
  void ApplyProperties();
  const LineStyle& LookOfLine() const { return _eraserActivated ? kEraserLineStyle : *_style; }

  void StartLine(StrokePath path);
  void ContinueInNewLine(glm::vec2 next);
  void DrawCurve();
  void DrawDot();

  Config _config;
  const LineStyle* _style = &kDefaultLineStyle;
  Color _curColor{0, 0, 1, 1};
  bool _eraserActivated = false;
  float _lineThickness;
  int _lineThicknessPromilOffScreenHeight = 10;
  int _lineThicknessRelativePercentage = 100;
  bool _warmUpDone = false;

  std::vector<Handle<VectorLine>> _strokeLines;  // By the number in their names.
  Handle<VectorLine> _line;                      // The last of them: prepared, or being drawn.

  glm::vec2 _pointStartTouch{};
  int _sortingOrderStartTouch = 0;
  std::optional<StrokePath> _path;  // While a line is being drawn.
};

}  // namespace coloring
