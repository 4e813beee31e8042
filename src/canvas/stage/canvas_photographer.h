// Storage's view of the canvas: takes the pictures and the records that a save, a share or a flattening needs.
#pragma once

#include "engine/gfx/camera.h"
#include "foundation/ports/canvas_capture.h"

namespace coloring {

class CanvasPhotographer : public Component, public CanvasCapture {
 public:
  struct Config {
    Handle<Camera> savingCamera;  // At the viewport's centre, on an inactive node with a SavingCameraControl.
  };

  explicit CanvasPhotographer(Config config) : _config(std::move(config)) {}

  CurrentDrawingModel* CurrentDrawing() override;
  bool BoolCanvasClear() const override;
  bool BoolSaveNecessary() const override;
  void MarkStored() override;
  void MarkNotStored() override;

  bool IsPictureFrameShown() const override;
  void SetVisibilityPictureFrame(bool shown) override;
  bool ZoomIsSmall() const override;
  void ResetZoom() override;
  void GoToSmallDirectly() override;

  void DeselectStampsAndTexts() override;
  StampsAndTexts CollectStampsAndTexts() override;

  void PrepareCapture(glm::ivec2 drawingSize) override;
  Bitmap Capture(CaptureContent content) override;

 private:
  void OnCreate() override;
  Bitmap Render(const TexturePtr& target, LayerMask layers);

  Config _config;
  TexturePtr _renderTexture;
};

}  // namespace coloring
