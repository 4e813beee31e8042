// Turns one finger into the calls that the active tool understands: strokes and taps, eyedropper picks, or the
// dragging of a stamp or a text box.
#pragma once

#include <limits>

#include "canvas/drawer.h"
#include "canvas/drawer_main.h"

namespace coloring {

class ObjectEditor;

// In the frame of the press the finger is held too.
struct Finger {
  glm::vec2 position{};
  bool pressed = false;
  bool released = false;
};

class ToolHandOff {
 public:
  // The screen's height over these is how far a finger moves before it drags. The long one is for a fill touch right
  // after another, for quick tapping is sloppy.
  static constexpr float PART_OF_SCREENHEIGHT_USED_FOR_DRAG_LONG = 10;
  static constexpr float PART_OF_SCREENHEIGHT_USED_FOR_DRAG_SHORT = 80;

  explicit ToolHandOff(DrawerMain& canvas);

  bool stampMotherTouched = false;
  bool textMotherTouched = false;

  void handleDrawingAction(Finger finger);

  // The finger has moved far, and the tool has no use for that.
  bool WantsPan() const;

  // A pan or a pinch takes the touch over.
  void cancelCurrentDrawingAction();
  void EndTouch();

  float MinimumDragDistance() const { return _minimumDragDistance; }
  bool BoolDrawing() const { return _stroke.isDrawing; }

 private:
  // What the canvas held before the stroke. A cancelled stroke takes its steps back, and leaves the flags so too.
  struct Before {
    int undoSteps = 0;
    DrawerMain::Contents contents;
  };

  struct Stroke {
    bool hasBegun = false;      // The finger came down on the page.
    bool isDrawing = false;     // It has moved far enough.
    bool isDragging = false;    // It holds a stamp or a text box.
    IDrawer* drawer = nullptr;  // Has been sent DrawBegin.
    Before before;
  };

  bool OfferToEyeDropper(Finger finger);
  void handleStampAction(Finger finger);
  void handleTextAction(Finger finger);
  void HandleObject(ObjectEditor* editor, bool isPaletteHeld, Finger finger);
  void HandleStroke(Finger finger);
  void SendBegin();
  void SendEnd();
  void ForgetStroke();

  DrawerMain& _canvas;
  Stroke _stroke;
  glm::vec2 _touchBeginPosition{};
  float _distance = 0;
  float _minimumDragDistance;
  double _timeStartTouch = 0;
  double _timeEndTouch = -std::numeric_limits<double>::infinity();
};

}  // namespace coloring
