// Draws a freehand line and its mirror image. The mirror runs through the mandala's centre and the stroke's start.
#pragma once

#include "mandala/drawers/freehand_mandala_drawer.h"

namespace coloring {

class MirroredMandalaDrawer : public MasterMandalaDrawer {
 public:
  void AppStart() override;
  void ChangeNumberOfSegments(int number) override;
  void InitDrawer() override;

  void DrawBegin(glm::vec2 touchPosition, int sortingOrder) override;
  void DrawMove(glm::vec2 touchPosition) override;
  void DrawEnd() override;
  void CancelCurrentDrawingAction() override;

  const FreehandMandalaDrawer& MirroredDrawer() const { return _mirroredDrawer; }

 private:
  glm::vec2 Reflected(glm::vec2 point) const;

  // The two lines snap each by itself, and so may have drifted apart.
  void MakeLastTwinExact();

  FreehandMandalaDrawer _normalDrawer;
  FreehandMandalaDrawer _mirroredDrawer;
  glm::vec2 _reflectionLine{0, 1};
};

}  // namespace coloring
