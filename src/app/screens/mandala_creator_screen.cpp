/*
 * Hangs one node under the stage's tools that carries the drawers, a page store and the mandala
 * creator, and puts a hidden parent for the guide lines on the creator's canvas. The creator is
 * added after the drawers and the store, and is then handed to MandalaBoard and CreatorLines. The
 * two popups come last, because their buttons hold a reference to the creator and need it to live
 * as long as they can be pressed.
 */
#include "app/screens/mandala_creator_screen.h"

#include "app/kit/dialog.h"
#include "app/kit/shapes.h"
#include "engine/core/application.h"
#include "foundation/scene_layers.h"
#include "mandala/coloring_page_store.h"
#include "mandala/drawers/mirrored_mandala_drawer.h"
#include "mandala/drawers/shape_drawers.h"
#include "mandala/drawers/straight_line_mandala_drawer.h"
#include "mandala/mandala_creator.h"

namespace coloring {
namespace {

constexpr float kGuideLineWidth = 1.5f;
constexpr Color kGuideColor = theme::kViolet.WithAlpha(0.17f);

// From the centre upwards, and long enough to leave the screen in any direction.
Graphic& AddGuideLine(Node& parent) {
  // Both sizes are in pixels. The length is half the screen's diagonal, which is as far as a
  // corner lies from the centre: 1080 by 1920 gives about 2203 / 2 = 1101. The pivot is at the
  // lower end, so that end stays in place when a line is turned.
  const glm::vec2 size{kGuideLineWidth * Screen::PixelsPerUiUnit(), glm::length(glm::vec2(Screen::Size())) / 2};
  return kit::AddDisc(parent, "GuideLine", {.pivot = anchor::kBottom, .sizeDelta = size}, kGuideColor);
}

void AddDrawers(Node& creator) {
  const auto node = [&](std::string_view name) -> Node& { return creator.AddChild(std::string(name)); };
  node(drawer_node::kFreehand).Add<FreehandMandalaDrawer>();
  node(drawer_node::kStraightLine).Add<StraightLineMandalaDrawer>();
  node(drawer_node::kEllipse).Add<EllipseMandalaDrawer>();
  node(drawer_node::kTriangle).Add<TriangleMandalaDrawer>();
  node(drawer_node::kDiamond).Add<DiamondMandalaDrawer>();
  node(drawer_node::kMirrored).Add<MirroredMandalaDrawer>();
}

// No on the first question merely closes it. The second passes No to the creator as well as Yes,
// so no Closes is given for it here.
void AddQuestions(Node& popupLayer, MandalaCreator& creator) {
  kit::Dialog color = kit::AddPopup(popupLayer, PopupType::MakeColoringpageOfMandala);
  color.Heading("palette-fill", theme::kTeal, "Popup_title_color_design");
  color.Text("Popup_description_color_design");
  color.YesNo([&creator] { creator.BtnCreateMandalaColoringPage(); },
              kit::Closes(PopupType::MakeColoringpageOfMandala));

  kit::Dialog save = kit::AddPopup(popupLayer, PopupType::SaveMandalaGoingHome);
  save.Heading("flower1", theme::kSun, "Popup_title_save_design");
  save.Text("Popup_description_save_design");
  save.YesNo([&creator] { creator.handleYesButtonOnSavePopup(); }, [&creator] { creator.handleNoButtonOnSavePopup(); });
}

}  // namespace

Node& BuildMandalaCreator(const CanvasStage& stage, Node& popupLayer) {
  Node& guideLines = stage.mandalaCreatorCanvas->AddInactiveChild("GuideLines");
  // Faint and on top, for beneath the mandala every move of the slider would have all its lines drawn again.
  guideLines.SetSorting(sorting_layer::kStamps);

  Node& node = stage.tools->AddChild("MandalaCreator");
  AddDrawers(node);
  node.Add<ColoringPageStore>();
  // The passive colour is the one AddGuideLine draws with, so a line that was highlighted can go
  // back to the look it was made with.
  auto& creator =
      node.Add<MandalaCreator>(MandalaCreator::Config{.helperLineMaster = AddGuideLine,
                                                      .helperLinesParent = guideLines,
                                                      .higlightedHelperlineColor = theme::kAccent.WithAlpha(0.8f),
                                                      .passiveHelperLineColor = kGuideColor});
  MandalaBoard::Connect(creator);
  CreatorLines::Connect(creator);
  AddQuestions(popupLayer, creator);
  return guideLines;
}

}  // namespace coloring
