/*
 * Builds the canvas in two trees: a UI root with the container for the tool bars, and a stage
 * whose zoom container holds the page. The page is a pile of layers, each with a sorting layer,
 * for the background, the paint, the line art, the stamps and the frame. A third node, "Canvas",
 * carries the managers and the drawing tools. BuildCanvasStage makes the nodes first, since the
 * components take references to them, and returns handles for the builders that come later. It
 * also queues a warm-up of the shaders.
 */
#include "app/screens/canvas_stage.h"

#include "app/screens/eyedropper_bubble.h"
#include "app/screens/picture_frame.h"
#include "app/theme.h"
#include "canvas/canvas_background.h"
#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "canvas/input_key_manager.h"
#include "canvas/stage/camera_control.h"
#include "canvas/stage/canvas_photographer.h"
#include "canvas/touch/set_drag_treshold.h"
#include "canvas/undo/coloring_combiner.h"
#include "canvas/zoom_controller.h"
#include "catalogue/startup/app_start_delayed_method_handler.h"
#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "foundation/scene_layers.h"
#include "tools/brush/line_drawer.h"
#include "tools/eyedropper/eye_dropper.h"
#include "tools/fill/fill_area.h"
#include "tools/fill/fill_drawer.h"
#include "tools/gradient/gradient_painter.h"

namespace coloring {
namespace {

// High, so that a tap shows its colour in the very first frame.
constexpr float kFreshFillOpacity = 0.65f;

Node& AddLayer(Node& parent, std::string name, std::string_view sortingLayer, const Placement& placement) {
  Node& layer = parent.AddChild(std::move(name), placement);
  layer.SetSorting(sortingLayer);
  return layer;
}

// The live shader is a single texture lookup already, so the baked page is a plain copy that is drawn the same way: a
// drawing looks alike on every device.
LineArtView::Materials LineArtMaterials() {
  // Makes a new material at each call, so the page before the bake and the page after it do not
  // share settings.
  const auto lineArt = [] {
    MaterialPtr material = Material::Create("line_art");
    material->Set("_Treshold", EdgeThreshold(1));
    return material;
  };
  return {.ColoringPageMainMaterial = lineArt(),
          .ColoringPageBakeMaterial = Material::Create("textured"),
          .ColoringPageFastMaterialAfterBake = lineArt()};
}

FillLayer& AddFillLayer(Node& parent, std::string name, const GradientMasks& masks) {
  Node& layer = parent.AddChild(std::move(name), Placement::Fill());
  layer.SetOpacity(kFreshFillOpacity);
  layer.Add<GradientPainter>(GradientSettings{}, masks);
  return layer.Add<FillLayer>();
}

// Every fill area has two complete layers, each with a painter of its own. Only the first starts
// active.
fillArea& AddFillArea(Node& parent, const GradientMasks& masks) {
  Node& area = parent.AddChild("fillObject");
  const fillArea::Config config{{AddFillLayer(area, "fillObject1", masks), AddFillLayer(area, "fillObject2", masks)}};
  config.layers[1]->GetNode().SetActive(false);
  return area.Add<fillArea>(config);
}

// A shader is compiled when it first draws, which would stall the first taps. So each draws once, unseen.
void WarmUpShaders() {
  constexpr glm::ivec2 kSize{60, 60};
  Node& scratch = Scene::Root().AddChild("WarmUp", Placement::Centered(kSize));
  // A layer named after the node itself: the render below asks for this layer only, so nothing
  // else of the scene is drawn.
  scratch.SetLayer(scratch.Name());

  Mesh shape{.texture = Texture::Create(Bitmap::Filled(kSize, {.a = 128}, TextureFormat::Alpha8))};
  Image& lineArt = scratch.AddChild("LineArt", Placement::Fill()).Add<Image>();
  // A second texture with the same pixels, because the shape's own texture is switched to point
  // filtering below and the line art must not change with it.
  lineArt.SetTexture(Texture::Create(shape.texture->Read()));
  lineArt.SetMaterial(LineArtMaterials().ColoringPageMainMaterial);

  shape.texture->SetFilter(FilterMode::Point);
  shape.AddQuad(scratch.LocalRect());
  // One layer for each gradient type, so that each way of painting a fill is drawn once.
  for (const GradientType type : {GradientType::none, GradientType::radial, GradientType::ripple}) {
    FillLayer& layer = AddFillLayer(scratch, "Fill", GradientMasks::Load());
    // Builds a sealed mesh from `shape` and leaves `shape` itself for the next round.
    layer.SetShape(std::make_shared<const SealedMesh>(shape));
    layer.Paint({kBlack, {.gradientType = type, .rotation = type == GradientType::ripple ? 1.f : 0.f}}, {});
  }
  // The image is dropped as soon as it is drawn; only the work it causes matters.
  Renderer::Render({scratch.WorldBounds(), scratch.Layer()}, Texture::CreateTarget(kSize, TextureFormat::RGB24));
  scratch.Destroy();
}

void AddFillTools(const CanvasStage& stage, Node& bubbleParent) {
  // The masks are loaded once and stay in the template, so a new fill area does not load them
  // again.
  const auto fillAreaTemplate = [masks = GradientMasks::Load()](Node& parent) -> fillArea& {
    return AddFillArea(parent, masks);
  };
  // The node's name comes from a shared constant, as does that of the line tool, so keep to the
  // constant when changing it.
  Node& fill = stage.tools->AddChild(std::string(tool_node::kFill));
  FillTool::Connect(
      fill.Add<FillDrawer>(FillDrawer::Config{.fillObjectParent = stage.paint, .fillAreaTemplate = fillAreaTemplate}));

  Node& eyeDropper = stage.tools->AddChild("EyeDropper");
  ColorSampler::Connect(eyeDropper.Add<EyeDropper>(
      EyeDropper::Config{.eyeViewParent = bubbleParent, .eyeViewTemplate = BuildEyedropperBubble}));
}

CameraControl& AddMainCamera(Node& sceneRoot) {
  Node& node = sceneRoot.AddChild("MainCamera");
  // Clears to the card colour, so whatever the page leaves uncovered looks like part of the same
  // white surface.
  node.Add<Camera>(Camera::Config{.isMain = true, .clearColor = theme::kCard});
  return node.Add<CameraControl>();
}

Camera& AddSavingCamera(Node& stage) {
  // Starts inactive, so it does not draw along with the main camera. The reference to its camera
  // is valid all the same.
  Node& node = stage.AddInactiveChild("SavingCamera");
  Camera& camera = node.Add<Camera>();
  node.Add<SavingCameraControl>();
  return camera;
}

}  // namespace

CanvasStage BuildCanvasStage(Node& sceneRoot) {
  Node& ui = Scene::AddUiRoot(sceneRoot, "ColoringUi");
  ui.SetLayer(object_layer::kUI);
  ui.SetSorting(sorting_layer::kBars);
  Node& guiContainer = ui.AddChild("GUIContainer", Placement::Fill());
  // Leaves the height of the bottom bar free. CanvasBackground gets this node as the frame for the
  // page, so the page is fitted to it and not to the whole screen.
  Node& viewport = guiContainer.AddChild("Viewport", Placement::Fill({.bottom = theme::kBottomBarHeight}));

  Node& stage = sceneRoot.AddChild("CanvasStage");
  Node& zoomContainer = stage.AddChild("ZoomContainer");
  // Set on the container, apart from the UI root, so that drawing and interface can be told apart
  // by their layer.
  zoomContainer.SetLayer(object_layer::kDrawing);
  zoomContainer.Add<ZoomController>();

  Node& page = zoomContainer.AddChild("Page", Placement::Fill());
  Node& background = AddLayer(page, "BackgroundImage", sorting_layer::kStage, {});
  background.SetActive(false);
  Node& paint = AddLayer(page, "Paint", sorting_layer::kBackground, Placement::Fill());
  Node& creatorCanvas = AddLayer(page, "MandalaCreatorCanvas", sorting_layer::kBackground, {});
  Node& lineArt = AddLayer(page, "CleanColoringPage", sorting_layer::kColoringPage, {});
  Node& objects = AddLayer(page, "TextAndStampContainer", sorting_layer::kStamps, Placement::Fill());
  objects.SetClipsChildren(true);  // What hangs over the edge is no part of the picture.
  Node& frameParent = AddLayer(page, "PictureFrameParent", sorting_layer::kText, Placement::Fill());
  // The frame with its handles lies within the page but counts as UI, unlike the layers around it.
  frameParent.SetLayer(object_layer::kUI);

  // Every node named here has to exist by now. The main camera and the two images are made while
  // the config is filled in.
  stage.Add<CanvasBackground>(
      CanvasBackground::Config{.CanvasObjectsToBeDeactivatedWhenNotInUse = {page},
                               .coloringPageGUIFrame = viewport,
                               .MainCameraController = AddMainCamera(sceneRoot),
                               .zoomContainer = zoomContainer,
                               .backgroundImage = background.Add<Image>(),
                               .cleanColoringPage = lineArt,
                               .cleanColoringPageRenderer = lineArt.AddChild("LineArt").Add<Image>(),
                               .materials = LineArtMaterials(),
                               .mandalaCreatorCanvas = creatorCanvas,
                               .textAndStampContainer = objects,
                               .pictureFrameParent = frameParent,
                               .pictureFrameTemplate = BuildPictureFrame});
  CanvasCapture::Connect(
      stage.Add<CanvasPhotographer>(CanvasPhotographer::Config{.savingCamera = AddSavingCamera(stage)}));

  Node& managers = sceneRoot.AddChild("Canvas");
  managers.Add<DrawerMain>(DrawerMain::Config{.loadedDrawingObject = background});
  managers.Add<Coloring>();
  managers.Add<ColoringCombiner>();
  managers.Add<InputKeyManager>();
  managers.Add<SetDragTreshold>();

  // Filled in before the tools are built, because AddFillTools reads the tools node and the paint
  // layer from it. The nodes themselves belong to the scene.
  CanvasStage handles{.tools = managers.AddChild("Tools"),
                      .zoomContainer = zoomContainer,
                      .paint = paint,
                      .mandalaCreatorCanvas = creatorCanvas,
                      .textAndStampContainer = objects,
                      .guiContainer = guiContainer};
  // The bubble's layer is added after the GUI container, as a sibling, so it is not bound to the
  // container's content.
  AddFillTools(handles, ui.AddChild("EyeDropperLayer", Placement::Fill()));
  handles.tools->AddChild(std::string(tool_node::kLine)).Add<LineDrawer>(LineDrawer::Config{.parentTransform = paint});
  // Only queued here, so that building the scene does not wait for the shaders.
  AppStartDelayedMethodHandler::AddMethod(WarmUpShaders);
  return handles;
}

}  // namespace coloring
