// A smooth line that follows the finger. Its ends snap to finished lines, and its end to its own beginning too.
#pragma once

#include "mandala/drawers/freehand_path.h"
#include "mandala/drawers/master_mandala_drawer.h"

namespace coloring {

class FreehandMandalaDrawer : public MasterMandalaDrawer {
 public:
  void AppStart() override { AppStart("FreeHandMandalaLine"); }
  void AppStart(std::string baseName);

  void DrawBegin(glm::vec2 touchPosition, int sortingOrder) override;
  void DrawMove(glm::vec2 touchPosition) override;
  void DrawEnd() override;

  // A stroke that has filled its line goes on in a new one, from the same point. DrawMove sees to that by itself.
  bool IsLineFull() const { return StartLineDrawn() && _path.IsFull(); }
  void ContinueInNewLine();

  // Of the line that was finished last.
  const std::vector<glm::vec2>& getSplinePointsOfLastLine() const { return _splinePointsOfLastLine; }
  void setSplinePointsDirectAndDrawOnLastLine(std::vector<glm::vec2> newSplinePoints);

 private:
  void StartPath();
  void SnapStart();
  void SnapEnd();
  void Finish(std::vector<glm::vec2> points);

  FreehandPath _path;
  bool _isContinuation = false;
  std::vector<glm::vec2> _splinePointsOfLastLine;
};

}  // namespace coloring
