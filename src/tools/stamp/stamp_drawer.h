// The stamp tool: it places the stamp whose palette button was pressed last.
#pragma once

#include "canvas/drawer.h"
#include "engine/scene/component.h"

namespace coloring {

class StampSelectionButton;
struct StampSaveObject;

class StampDrawer : public Component, public IDrawer {
 public:
  // Good for one stamp.
  void SetStampTemplate(Handle<StampSelectionButton> button) { _stampTemplate = std::move(button); }

  void DrawBegin(glm::vec2 position, int sortingOrder) override;
  bool DrawFromObject(const StampSaveObject& record);
  void ClearObjects() override;

 private:
  Handle<StampSelectionButton> _stampTemplate;
};

}  // namespace coloring
