/*
 * Renders the stage into bitmaps through the saving camera and gathers the records of stamps and
 * texts; the small calls are handed on to the canvas singletons. Capture and CollectStampsAndTexts
 * each hold a Pose, which puts the canvas at zoom 1 and goes back when they return. PrepareCapture
 * has to come before Capture, since even a mandala picture takes its size from the target made
 * there. Capture picks layers and opacities, and Render works the camera.
 */
#include "canvas/stage/canvas_photographer.h"

#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/input_key_manager.h"
#include "canvas/ports/mandala_board.h"
#include "canvas/ports/object_editors.h"
#include "canvas/zoom_controller.h"
#include "engine/gfx/image.h"
#include "foundation/ports/navigator.h"
#include "foundation/scene_layers.h"

namespace coloring {
namespace {

CanvasBackground& Stage() { return *CanvasBackground::Instance(); }

// The canvas at its own size with its animations finished, for as long as this lives.
class Pose {
 public:
  Pose() {
    Stage().FinishAnimations();
    // The zoom is noted before it is changed; otherwise the destructor would bring back 1.
    ZoomController::Instance()->RegisterCurrentZoomStatus();
    ZoomController::Instance()->SetZoom(1);
    SetBackgroundFilter(FilterMode::Point);
  }
  ~Pose() {
    SetBackgroundFilter(FilterMode::Bilinear);
    ZoomController::Instance()->RestorePreviousZoomStatus();
  }
  Pose(const Pose&) = delete;
  Pose& operator=(const Pose&) = delete;

 private:
  // Unfiltered, the old paint is copied exactly, however often the drawing is saved again.
  static void SetBackgroundFilter(FilterMode filter) {
    // The background may have no texture, and then there is no filter to set.
    if (const TexturePtr& paint = Stage().BackgroundImage().GetTexture()) paint->SetFilter(filter);
  }
};

void ShowHelperLines(bool show) {
  MandalaBoard* mandala = MandalaBoard::Find();
  // Outside the mandala creator's screen the lines are left as they are.
  if (mandala && Navigator::Get().ActiveScreen() == ScreenType::MandalCreator) mandala->ShowHelperLines(show);
}

}  // namespace

void CanvasPhotographer::OnCreate() {
  InputKeyManager::OnTouchDown.Subscribe(this, [] { OnTouchDown.Raise(); });
}

CurrentDrawingModel* CanvasPhotographer::CurrentDrawing() {
  const Coloring& loader = *Coloring::Instance();
  // After a failed load callers get null, even if the loader still holds a drawing. The pointer is
  // borrowed, not owned.
  return loader.HasLoadFailed() ? nullptr : loader.CurrentDrawing().get();
}

bool CanvasPhotographer::BoolCanvasClear() const { return DrawerMain::Instance()->BoolCanvasClear(); }
bool CanvasPhotographer::BoolSaveNecessary() const { return DrawerMain::Instance()->BoolSaveNecessary(); }

void CanvasPhotographer::MarkStored() { DrawerMain::Instance()->MarkStored(); }
void CanvasPhotographer::MarkNotStored() { DrawerMain::Instance()->MarkNotStored(); }

bool CanvasPhotographer::IsPictureFrameShown() const { return Stage().isPictureFrameShown(); }
void CanvasPhotographer::SetVisibilityPictureFrame(bool shown) { Stage().SetVisibilityPictureFrame(shown); }
bool CanvasPhotographer::ZoomIsSmall() const { return ZoomController::Instance()->ZoomIsSmall(); }
void CanvasPhotographer::ResetZoom() { ZoomController::Instance()->ResetZoom(); }
void CanvasPhotographer::GoToSmallDirectly() { ZoomController::Instance()->GoToSmallDirectly(); }
void CanvasPhotographer::DeselectStampsAndTexts() { DeselectStampAndText(); }

StampsAndTexts CanvasPhotographer::CollectStampsAndTexts() {
  const Pose pose;
  const StampEditor* stamps = StampEditor::Find();
  const TextEditor* texts = TextEditor::Find();
  StampsAndTexts records;
  for (const Node* child : Stage().TextAndStampContainer().Children()) {
    if (!child->IsActiveSelf()) continue;
    // The order counts both kinds together: stamp, text, stamp become 0, 1, 2. A child of neither
    // kind uses up no number. Each list thus comes out ascending, as the loader's merge needs it.
    const int order = static_cast<int>(records.stamps.size() + records.texts.size());
    if (auto stamp = stamps ? stamps->RecordOf(*child, order) : std::nullopt) {
      records.stamps.push_back(std::move(*stamp));
    } else if (auto text = texts ? texts->RecordOf(*child, order) : std::nullopt) {
      records.texts.push_back(std::move(*text));
    }
  }
  return records;
}

void CanvasPhotographer::PrepareCapture(glm::ivec2 drawingSize) {
  _renderTexture = Texture::CreateTarget(drawingSize, TextureFormat::RGB24);
  _renderTexture->ForDrawing();  // Its memory is claimed now, so that leaving the page stays quick.
}

Bitmap CanvasPhotographer::Capture(CaptureContent content) {
  const Pose pose;
  const LayerMask mandala = Layers::Mask(object_layer::kCreatedColoringPage);
  // Gets a target of its own in the default format instead of the RGB24 one, and shows nothing but
  // the mandala's layer.
  if (content == CaptureContent::CreatedMandala) return Render(Texture::CreateTarget(_renderTexture->Size()), mandala);

  // Made invisible, not inactive: the user may have a finger on a stamp.
  Node &lineArt = Stage().CleanColoringPage(), &objects = Stage().TextAndStampContainer();
  lineArt.SetOpacity(content == CaptureContent::WholePicture ? 1 : 0);
  objects.SetOpacity(content == CaptureContent::Paint ? 0 : 1);
  ShowHelperLines(false);
  const LayerMask stampsAndTexts = Layers::Mask(object_layer::kStamp) | Layers::Mask(object_layer::kTextArea);
  Bitmap picture = Render(_renderTexture, Layers::Mask(object_layer::kDrawing) | stampsAndTexts | mandala);
  // Render has already read the pixels back, so the stage can return to full opacity.
  ShowHelperLines(true);
  lineArt.SetOpacity(1);
  objects.SetOpacity(1);
  return picture;
}

Bitmap CanvasPhotographer::Render(const TexturePtr& target, LayerMask layers) {
  Camera& camera = *_config.savingCamera;
  camera.SetTargetTexture(target);
  camera.SetCullingMask(layers);
  // RGB24 has no alpha, so the prepared target is cleared to white.
  camera.SetClearColor(HasAlpha(target->Format()) ? kTransparent : kWhite);
  // Activation runs SavingCameraControl::OnEnable on the camera's node, which fits the view to the
  // open drawing's height. The node is switched off again afterwards, so that the next picture
  // triggers the fit anew.
  camera.GetNode().SetActive(true);
  camera.Render();
  camera.GetNode().SetActive(false);
  camera.SetTargetTexture(nullptr);
  return target->Read();
}

}  // namespace coloring
