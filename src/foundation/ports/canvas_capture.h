// The open drawing as storage sees it: whether it needs saving, and pictures and records of what is on it.
#pragma once

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/service.h"
#include "foundation/model/stamps_and_texts.h"

namespace coloring {

struct Bitmap;
class CurrentDrawingModel;

enum class CaptureContent {
  Paint,                    // The background, fills and brush lines. RGB.
  PaintWithStampsAndTexts,  // Still without the line art. RGB.
  WholePicture,             // With the line art too, unless the page is a blank one. RGB.
  CreatedMandala,           // Only the creator's lines, on a transparent ground. RGBA, straight alpha.
};

class CanvasCapture : public Service<CanvasCapture> {
 public:
  // A finger came down, on whichever screen.
  static inline StaticEvent<> OnTouchDown;

  // Null before the first drawing is started.
  virtual CurrentDrawingModel* CurrentDrawing() = 0;

  virtual bool BoolCanvasClear() const = 0;
  virtual bool BoolSaveNecessary() const = 0;
  // The canvas now equals what is stored.
  virtual void MarkStored() = 0;
  // A save failed after all, so it does not.
  virtual void MarkNotStored() = 0;

  virtual bool IsPictureFrameShown() const = 0;
  virtual void SetVisibilityPictureFrame(bool shown) = 0;
  virtual bool ZoomIsSmall() const = 0;
  virtual void ResetZoom() = 0;
  virtual void GoToSmallDirectly() = 0;

  // Ends the edit mode of the selected stamp or text box.
  virtual void DeselectStampsAndTexts() = 0;
  // The visible ones.
  virtual StampsAndTexts CollectStampsAndTexts() = 0;

  // Makes the render target of the canvas that is being set up, and releases the previous one.
  virtual void PrepareCapture(glm::ivec2 drawingSize) = 0;

  // The finished picture at the drawing's size, whatever the zoom: fades count as ended, and the picture frame,
  // selection frames and the creator's helper lines are left out. The canvas is left as it was found.
  virtual Bitmap Capture(CaptureContent content) = 0;
};

}  // namespace coloring
