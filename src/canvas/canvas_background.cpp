/*
 * Keeps the canvas stage in step with the open page. SetupDefaultCanvas measures the free viewport
 * and sizes the stage to it, and SetupCanvasSizesCurrentColoringPage then changes those sizes to
 * the drawing's. After loading, AnimateColoringPage brings the page in and ToBakeOrNotToBake
 * chooses between a live and a baked line art material. Screen changes switch the stage's objects
 * on before a drawing screen appears, and off after it has been left, when the textures are
 * released as well.
 */
#include "canvas/canvas_background.h"

#include "canvas/coloring.h"
#include "canvas/screens.h"
#include "canvas/stage/camera_control.h"
#include "canvas/zoom_controller.h"
#include "engine/gfx/image.h"
#include "engine/scene/node_tweens.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/helpers/velkor_tools_general.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/performance/set_performance.h"
#include "foundation/ports/interstitials.h"
#include "foundation/storage/save_load.h"

namespace coloring {
namespace {

void ReportPerformance(std::string_view what) { AnalyticsHandler::LogDefaultActivityEvent(LogType::Performance, what); }

}  // namespace

// `config` has been moved from by the time the other members are built, so they read `_config`,
// which must stay declared first. The placement is copied here, before any page has moved the
// frame.
CanvasBackground::CanvasBackground(Config config)
    : _config(std::move(config)),
      _viewportPlacement(_config.coloringPageGUIFrame->GetPlacement()),
      _lineArt(_config.cleanColoringPageRenderer, _config.materials) {}

void CanvasBackground::OnCreate() {
  SetInUse(false);
  // Switched on before the change, so that the stage is there during the transition. Switching off
  // waits for the end of the animation, in HandleScreenChanged.
  Navigator::OnBeforeScreenChange.Subscribe(this, [this](ScreenType, ScreenType to) {
    if (IsDrawingScreen(to)) SetInUse(true);
  });
  Navigator::OnAfterScreenChangeAnimation.Subscribe(this, &CanvasBackground::HandleScreenChanged);
  ZoomController::Instance()->OnZoomChanged.Subscribe(this, &CanvasBackground::handleZoomChange);
  // A page that is open when the device turns slow is baked at once. At other times nothing is
  // done here, as ToBakeOrNotToBake decides for the next page.
  SetPerformance::OnDeviceGotSlow.Subscribe(this, [this] {
    if (Navigator::Get().ActiveScreen() == ScreenType::canvas) bakeBlurToColoringPage();
  });
}

void CanvasBackground::SetInUse(bool inUse) {
  VelkorToolsGeneral::SetActivationStateOfSceneObjects(_config.CanvasObjectsToBeDeactivatedWhenNotInUse, inUse);
  VelkorToolsGeneral::SetActivationStateOfCanvasses(_config.CanvasesToBeDisabledWhenNotInUse, inUse);
}

void CanvasBackground::HandleScreenChanged(ScreenName from, ScreenName to) {
  // The canvas can be in use again by the time the animation ends, and then it must keep its
  // objects and textures.
  if (!HasLeftColoring(from, to) || IsCanvasInUse()) return;
  StartTask(ReleaseTextures());
  SetInUse(false);
}

// Gives up the two textures in separate frames. The canvas is checked again after each wait,
// because a page opened meanwhile would otherwise lose its line art or its paint.
Task CanvasBackground::ReleaseTextures() {
  Log::Info("CanvasBackground Remove unused textures canvas background.");
  co_await NextFrame();
  if (!IsCanvasInUse()) SetLineArt(nullptr);
  co_await NextFrame();
  if (!IsCanvasInUse()) BackgroundImage().SetTexture(nullptr);
}

// ---- Sizes

void CanvasBackground::SetupDefaultCanvas() {
  // The previous page's entrance is completed first, so that it doesn't go on scaling or fading
  // what is set up here. The viewport is measured last, after the banner, the camera and the
  // minimum zoom have been dealt with.
  FinishAnimations();
  if (Interstitials* ads = Interstitials::Find()) ads->SetGUIContainerForBannerHeight();
  _config.MainCameraController->SetCamera();
  ZoomController::Instance()->SetDefaultMinZoomScale();
  SetDeviceDefaultCanvasSizes();
}

void CanvasBackground::SetDeviceDefaultCanvasSizes() {
  _config.coloringPageGUIFrame->SetPlacement(_viewportPlacement);  // It has followed the last page.
  CalculateDeviceMaxDrawingViewPortSize(*_config.coloringPageGUIFrame);
  ApplyDefaultDeviceSizeViewPortSizeToAllRelatedObjects();
}

// Size, position and corners are stored together and stay as they are until the next measurement.
// The size is rounded to whole units: 599.6 becomes 600.
void CanvasBackground::CalculateDeviceMaxDrawingViewPortSize(const Node& viewPort) {
  const glm::vec2 size = viewPort.WorldBounds().Size();
  _viewportPosition = viewPort.Position();
  _viewportSize = {RoundToInt(size.x), RoundToInt(size.y)};
  _viewportCorners = viewPort.WorldCorners();
}

void CanvasBackground::ApplyDefaultDeviceSizeViewPortSizeToAllRelatedObjects() {
  GetNode().SetPosition(_viewportPosition);
  // SetSize takes local units, hence the division by the world scale: a viewport 600 wide needs a
  // node size of 1200 at a scale of 0.5. The loop below does the same for the other nodes.
  CleanColoringPage().SetSize(DeviceMaxDrawingViewPortSize() / CleanColoringPage().WorldScale());
  for (Node* node : {_config.zoomContainer.Get(), &MandalaCreatorCanvas(), &BackgroundImage().GetNode()}) {
    node->SetSize(DeviceMaxDrawingViewPortSize() / node->WorldScale());
    node->SetPosition(_viewportPosition);
  }
}

void CanvasBackground::SetupCanvasSizesCurrentColoringPage(const Node& currentColoringPage,
                                                           glm::vec2 currentColoringPageTextureSize) {
  _config.coloringPageGUIFrame->SetPosition(currentColoringPage.Position());
  for (Node* node :
       {_config.zoomContainer.Get(), &CleanColoringPage(), &MandalaCreatorCanvas(), &BackgroundImage().GetNode()}) {
    // Unlike the viewport sizes, this one is not divided by the scale, so that one local unit of
    // these nodes is one pixel of the page's texture.
    node->SetSize(currentColoringPageTextureSize);
  }
  MandalaCreatorCanvas().SetPosition(CleanColoringPage().Position());
  SaveLoad::Instance()->SetSavingTexturesAndRectangles();
}

// ---- What stands on the stage

void CanvasBackground::SetBackgroundImage(Image& image) { _config.backgroundImage = image; }

const Sprite& CanvasBackground::CleanColoringPageSprite() const { return CleanColoringPageRenderer().GetSprite(); }

void CanvasBackground::SetBackgroundColoringPage(TexturePtr loadedColoring, glm::vec2 localPosition,
                                                 bool setActiveState) {
  // Without a texture the previous image, its position and its visibility are left untouched.
  if (!loadedColoring) return Log::Info("Loading... setloadedcoloringpage failed. loadedcoloring == null");
  loadedColoring->SetFilter(FilterMode::Bilinear);
  BackgroundImage().SetTexture(std::move(loadedColoring));
  BackgroundImage().GetNode().SetLocalPosition(localPosition);
  SetVisibilityLoadedColoringPage(setActiveState);
}

void CanvasBackground::SetLineArt(TexturePtr lineArt, glm::ivec2 offset) { _lineArt.Show(std::move(lineArt), offset); }

void CanvasBackground::SetColoringPageAsMysteryPageOrNot(bool isMystery) {
  CleanColoringPageRenderer().SetColor(isMystery ? kWhite : kBlack);
}

void CanvasBackground::SetVisibilityLoadedColoringPage(bool isVisible) {
  BackgroundImage().GetNode().SetActive(isVisible);
}

void CanvasBackground::SetVisibilityCleanColoringPage(bool isVisible) { CleanColoringPage().SetActive(isVisible); }

void CanvasBackground::SetVisibilityStampTextContainer(bool isVisible) { TextAndStampContainer().SetActive(isVisible); }

void CanvasBackground::SetVisibilityPictureFrame(bool visible) {
  // The frame is built from its template when it is first shown, and kept from then on. Hiding it
  // before that builds nothing.
  if (!_pictureFrame && visible) {
    _pictureFrame = _config.pictureFrameTemplate(*_config.pictureFrameParent);
    _pictureFrame->SetPlacement(Placement::Fill());
  }
  if (_pictureFrame) _pictureFrame->SetActive(visible);
}

// ---- The entrance

void CanvasBackground::AnimateColoringPage() {
  const PagePtr page = Coloring::Instance()->CurrentPage();
  // Without a page, as in the mandala creator, this counts as None and takes the default branch.
  switch (page ? page->ColoringPageType : ColoringPageTypes::None) {
    using enum ColoringPageTypes;
    // A new blank sheet has neither line art to pop nor paint to fade in, so no entrance is
    // started.
    case CleanClearPage:
    case CleanMysteryPage:
      break;
    case LoadedClearPage:
    case LoadedMysteryPage:
      _entrance = FadeInPaint(1).Delay(0.5f);
      break;
    case LoadedColoringPage:
    case ColoredLoadedMandala:
      // FadeInPaint is called right away, as an argument, so paint, stamps and texts are hidden
      // during the pop too. The pop takes 0.4 + 0.4 + 0.1 = 0.9 seconds and the fade 0.2 more.
      _entrance = PopLineArt().Then(FadeInPaint(0.2f));
      break;
    default:
      _entrance = PopLineArt();
  }
}

Tween CanvasBackground::PopLineArt() {
  Node& lineArt = CleanColoringPage();
  // Set now and not by the tween, which waits 0.4 seconds; until then the line art would stand
  // there at full size.
  lineArt.SetScale({0, 0});
  return TweenScale(lineArt, 1.1f, 0.4f).Delay(0.4f).Then(TweenScale(lineArt, 1, 0.1f));
}

Tween CanvasBackground::FadeInPaint(float seconds) {
  ConcealStampsAndTexts(true);
  BackgroundImage().SetAlpha(0);
  // The completion callback is what makes stamps and texts visible and touchable again, so a fade
  // has to be completed, not just dropped.
  return TweenAlpha(BackgroundImage(), 1, seconds).OnComplete([this] { ConcealStampsAndTexts(false); });
}

// They stay active, so that they take their shape meanwhile and a save at this moment finds them.
void CanvasBackground::ConcealStampsAndTexts(bool conceal) {
  TextAndStampContainer().SetOpacity(conceal ? 0 : 1);
  TextAndStampContainer().SetIgnoresTouches(conceal);
}

void CanvasBackground::FinishAnimations() {
  _entrance.Complete();
  // Raised even if no entrance is running, since subscribers may have animations of their own to
  // finish.
  OnFinishAnimations.Raise();
}

// ---- The line art's material

void CanvasBackground::handleZoomChange() {
  // Zoom relative to the smallest one: a scale of 3 with a minimum of 1.5 gives 2.
  _lineArt.SetRelativeZoom(_config.zoomContainer->Scale().x / ZoomController::MinZoomFactor());
}

void CanvasBackground::ToBakeOrNotToBake() {
  // Reset for the new page before anything else, or bakeBlurToColoringPage would take it for baked
  // and return. A maximum of 60 frames per second keeps the live material, as does exactly 50; a
  // maximum of 30, or a slow device, leads to baking.
  _isCurrentColoringPageBaked = false;
  if (SetPerformance::MaxFPS() >= MAX_FPS_TRESHOLD_FOR_BAKING && !SetPerformance::IsDeviceSlow()) {
    return _lineArt.UseLiveMaterial();
  }
  bakeBlurToColoringPage();
  ReportPerformance("Bake on loading new coloringpage");
}

void CanvasBackground::bakeBlurToColoringPage() {
  // Bakes at most once per page, however often the device reports that it is slow. Blank sheets
  // are passed over.
  if (_isCurrentColoringPageBaked || Coloring::Instance()->IsBlankPageOpen()) return;
  ReportPerformance("Bake blur in Coloringpage");
  _isCurrentColoringPageBaked = true;
  _lineArt.Bake();
}

}  // namespace coloring
