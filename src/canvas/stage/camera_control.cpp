/*
 * Finds each camera on its control's own node and sizes it, the main one to the screen and the
 * saving one to the open drawing.
 */
#include "canvas/stage/camera_control.h"

#include "canvas/coloring.h"
#include "engine/core/application.h"
#include "foundation/model/current_drawing_model.h"

namespace coloring {

void CameraControl::OnCreate() {
  InitCamara();
  SetCamera();
}

void CameraControl::InitCamara() { *_mainCamera = GetNode().Get<Camera>(); }

void CameraControl::SetCamera() {
  const glm::vec2 centre = glm::vec2(Screen::Size()) / 2.f;
  // The orthographic size is half the visible height: 960 for a screen of 1080 x 1920.
  MainCamera()->SetOrthographicSize(centre.y);
  GetNode().SetPosition(centre);
}

void SavingCameraControl::OnEnable() {
  if (!*_savingCamera) *_savingCamera = GetNode().Get<Camera>();
  SetCamera();
}

void SavingCameraControl::SetCamera() {
  const auto& drawing = Coloring::Instance()->CurrentDrawing();
  // With no open drawing the camera keeps its size.
  if (drawing && SavingCamera()) SavingCamera()->SetOrthographicSize(drawing->DrawingSize.y / 2);
}

}  // namespace coloring
