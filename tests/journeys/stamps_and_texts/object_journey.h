// The fixture of the journeys with stamps and text boxes. They start on a blank page.
#pragma once

#include <vector>

#include "foundation/ports/canvas_capture.h"
#include "harness/steps/strokes.h"
#include "journeys/canvas_journey.h"
#include "tools/stamp/stamp_manager.h"
#include "tools/text/text_manager.h"

namespace coloring {

class ObjectJourney : public CanvasJourney {
 protected:
  static constexpr glm::vec2 kEmptySpot{60, 760};

  void SetUp() override {
    Launch();
    OpenBlankPage(*this);
    Canvas().ChangeCurColor(kCherry);
  }

  static StampManager& Stamps() { return *StampManager::Instance(); }
  static TextManager& Texts() { return *TextManager::Instance(); }
  static StampsAndTexts Records() { return CanvasCapture::Get().CollectStampsAndTexts(); }

  // These two choose the tool if need be, and leave the new object selected.
  Node& AddStamp(std::string_view name) {
    if (Canvas().ActiveDrawingMode() != DrawingModes::stamp) ChooseTool(*this, "ToolStamp");
    Tap(name);
    return Stamps().StampInEditMode()->GetNode();
  }
  TextObject& AddText(std::string_view font, std::string_view text) {
    if (Canvas().ActiveDrawingMode() != DrawingModes::text) ChooseTool(*this, "ToolText");
    Tap(font);
    Type(text);
    Enter();
    return *Texts().TextInEditMode();
  }

  // Takes the selected object's handle round its centre, and that many times as far out.
  void Twist(const Node& object, float degrees, float reach = 1) {
    const glm::vec2 centre = object.Position(), arm = Reach("RotateResize") - centre;
    Stroke(Trace(20, [&](float t) { return centre + Rotated(arm, degrees * t) * Lerp(1, reach, t); }));
  }

  void Reopen() {
    GoHomeAndSave(*this);
    Restart();
    OpenNewestDrawing(*this);
  }
};

}  // namespace coloring
