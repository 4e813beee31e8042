// The two cameras. Each control sits on the node of its camera.
#pragma once

#include "engine/core/per_run.h"
#include "engine/gfx/camera.h"

namespace coloring {

// Makes a world unit one screen pixel, with the origin at the screen's bottom left.
class CameraControl : public Component {
 public:
  static Camera* MainCamera() { return _mainCamera->Get(); }

  void InitCamara();
  void SetCamera();

 private:
  void OnCreate() override;

  static inline PerRun<Handle<Camera>> _mainCamera;
};

// Fits the off-screen camera to the open drawing, each time its node is activated.
class SavingCameraControl : public Component {
 public:
  static Camera* SavingCamera() { return _savingCamera->Get(); }
  static void SetCamera();

 private:
  void OnEnable() override;

  static inline PerRun<Handle<Camera>> _savingCamera;
};

}  // namespace coloring
