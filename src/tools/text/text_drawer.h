// The text tool: it makes a box in the font whose button was pressed last, and colours the selected box.
#pragma once

#include "canvas/drawer.h"
#include "engine/scene/component.h"

namespace coloring {

class Graphic;
struct TextSaveObject;

class TextDrawer : public Component, public IDrawer {
 public:
  // The highlight of the font button that was pressed last.
  void SetFontBackground(Handle<Graphic> background) { _fontBackground = std::move(background); }

  void DrawBegin(glm::vec2 position, int sortingOrder) override;
  void DrawFromObject(const TextSaveObject& record);
  void ChangeColor() override;
  void ClearObjects() override;

 private:
  Handle<Graphic> _fontBackground;
};

}  // namespace coloring
