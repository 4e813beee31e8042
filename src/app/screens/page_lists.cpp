/*
 * Builds the category overview and the means to make a panel per category, both inside one clipped
 * body under a shared header, and adds the popup for saved drawings. All of it ends up in the
 * config of one InitColoringpageIndex. The functions that make category panels and tiles are
 * handed over uncalled, as templates, so those nodes appear only when the catalogue asks for them.
 * The lists and the popup exist before the index does, which is why the back button looks the
 * index up when pressed.
 */
#include "app/screens/page_lists.h"

#include "app/kit/dialog.h"
#include "app/kit/scroll_area.h"
#include "app/kit/shapes.h"
#include "app/screens/tiles.h"
#include "catalogue/init_coloringpage_index.h"
#include "catalogue/views/category_panels.h"
#include "engine/core/application.h"
#include "engine/widgets/grid_layout.h"
#include "engine/widgets/linear_layout.h"
#include "services/ads/ads_sdk_adapter.h"

namespace coloring {
namespace {

// Widths are in interface units: 659 gives two columns and 660 gives three. The width is read when
// a list is built, so a list keeps the count it was made with.
int ColumnCount() {
  constexpr float kTabletWidth = 660;
  return Screen::UiSize().x < kTabletWidth ? 2 : 3;
}

// Saved drawings have the shape of the canvas.
float GalleryTileAspect() {
  // Screen width over the height left above the bottom bar. A screen 400 wide with 800 left gives
  // 0.5, which is raised to 0.65. std::clamp needs its bounds in order, so kCategoryTileAspect
  // must not fall below 0.65.
  const float canvas = Screen::UiSize().x / (Screen::kUiHeight - theme::kBottomBarHeight);
  return std::clamp(canvas, 0.65f, kCategoryTileAspect);
}

LocalizedLabel& AddHeader(Node& panel) {
  Node& header = panel.AddChild("Header", Placement::Top(theme::kTopBarHeight));
  // The instance is fetched inside the handler, since the header is built while the index's config
  // is still being filled.
  kit::AddRoundButton(header, "Back", kit::InCorner(anchor::kTopLeft), {"arrow-left"},
                      [] { InitColoringpageIndex::Instance()->PressBackButton(); });
  // Room for the back button with a margin on either side of it, so that a long title does not run
  // beneath it.
  constexpr float kSide = theme::kRoundButtonSize + 2 * theme::kMargin;
  LocalizedLabel& title =
      kit::AddTerm(header, std::string(CategoryBrowser::kOverviewTitleTerm),
                   Placement::Top(theme::kRoundButtonSize, theme::kMargin, kSide), {.size = theme::kTitleSize});
  title.GetNode().SetName("ListTitle");
  return title;
}

// The scroll view's node and its bar, for the panel that slides them, beside the content node that
// receives the tiles.
struct TileList {
  SlidingPanel::Config panel;
  Node& tiles;
};

// As wide as the screen, and hung from one edge of the node that slides.
TileList AddTileList(Node& sliding, glm::vec2 edge, float tileAspect) {
  // Both anchors share one x, so the width comes from the size alone, while the y from 0 to 1
  // stretches the list over the full height. The edge is also the pivot: with kLeft the list's
  // left side lies on the node's left side, with kRight the right sides meet.
  const Placement placement{{edge.x, 0}, {edge.x, 1}, edge, {}, {Screen::UiSize().x, 0}};
  ScrollView& list = kit::AddScrollArea(sliding, "List", placement, Axis::Vertical, "Layoutgroup");
  list.Content().Add<GridLayout>(GridLayout::Config{.lanes = ColumnCount(),
                                                    .cellAspect = tileAspect,
                                                    .padding = {theme::kMargin, theme::kMargin, theme::kMargin, 4},
                                                    .spacing = glm::vec2(theme::kGap),
                                                    .fitContent = true});
  return {{.canvas = list.GetNode(), .slider = kit::AddScrollBar(list)}, list.Content()};
}

// Serves as a template for the browser. Saved drawings get tiles in the shape of the canvas, and
// every other category gets square ones.
CategoryPanel& AddCategoryPanel(Node& parent, const CategoryModel& category) {
  Node& node = parent.AddChild("CategoryPanel", Placement::Fill());
  const TileList list = AddTileList(node, anchor::kLeft,
                                    category.IndexCatType == ColoringPageCategoryType::Saved ? GalleryTileAspect() : 1);
  return node.Add<CategoryPanel>(list.panel, list.tiles);
}

// Starts hidden. BuildLists passes it to the browser's config, and nothing here shows it.
Node& AddEmptyGalleryText(Node& body) {
  Node& note = body.AddInactiveChild("MyWorkEmptyText", Placement::At(anchor::kCenter, {0, 70}, {330, 300}));
  kit::AddBadge(note, "palette-fill", theme::kSun, Placement::At(anchor::kTop, {0, -60}, {120, 120}));
  kit::AddTerm(note, "Gallery_empty_title", Placement::Top(40, 146), {.size = theme::kHeadingSize});
  kit::AddTerm(note, "Gallery_empty_text", Placement::Top(96, 196),
               {.color = theme::kSoftInk, .alignment = anchor::kTop, .wrap = true});
  return note;
}

CategoryBrowser::Config BuildLists(Node& panel) {
  LocalizedLabel& title = AddHeader(panel);
  Node& body = panel.AddChild("Lists", Placement::Fill({.top = theme::kTopBarHeight - 6}));
  // The lists inside are as wide as the screen and slide, so without clipping they could be drawn
  // over the header.
  body.SetClipsChildren(true);
  // The banner's height comes in pixels and the offsets are in interface units: 150 pixels at 3
  // per unit lift the bottom edge by 50. The upper offset is passed back unchanged so that the top
  // stays under the header, and a height of 0 lets the body reach the bottom again.
  AdsSdkAdapter::OnBannerHeightSet.Subscribe(&body, [&body](int pixels) {
    body.SetOffsets({0, static_cast<float>(pixels) / Screen::PixelsPerUiUnit()}, body.OffsetMax());
  });
  Node& overview = body.AddChild("CategoryOverview", Placement::Fill());
  const TileList categories = AddTileList(overview, anchor::kRight, kCategoryTileAspect);
  // Braced initialisers run in order, so the category panels are added after the overview and the
  // empty text after both. Moving these entries would change which sibling lies on top.
  return {.overviewPanel = overview.Add<CategoryOverviewPanel>(categories.panel),
          .overviewLayout = categories.tiles,
          .clearColoringPagesContainer = body.AddChild("CategoryPanels", Placement::Fill()),
          .myWorkEmptyText = AddEmptyGalleryText(body),
          .title = title,
          .categoryPanelTemplate = AddCategoryPanel,
          .categoryTileTemplate = AddCategoryTile,
          .pageTileTemplate = AddPageTile};
}

SavedOrNewSelection::Config BuildSavedOrNewPopup(Node& popupLayer) {
  kit::Dialog dialog = kit::AddPopup(popupLayer, PopupType::SelectSavedOrNew, kit::PopupKind::Plain, 392);
  dialog.Title("Popup_title_saved_or_new");
  dialog.Text("Popup_description_saved_or_new");

  // Two tiles, and the edge of a third to show that there are more.
  constexpr float kGap = theme::kGap, kPeek = 20;
  // The height takes two tiles at their least size, three gaps (above, between and below them) and
  // the 20 units of kPeek. With tiles of 150 and a gap of 10 that would be 300 + 30 + 20 = 350.
  Node& tray = dialog.Row("Tray", 2 * SavedOrNewSelection::kMinTileSize + 3 * kGap + kPeek);
  tray.Add<RoundedRect>(RoundedRect::Config{.color = theme::kPaper, .radius = theme::kCardRadius});
  ScrollView& list = kit::AddScrollArea(tray, "Choices", Placement::Fill(), Axis::Vertical);
  // The right padding undoes the container's offset.
  const Insets padding{.bottom = kGap, .right = 2 * SavedOrNewSelection::kContainerPosition.x, .top = kGap + kPeek / 2};
  // Half of kPeek is already spent in the top padding, so not all of those 20 units are left for
  // the third tile. The content grows with its tiles, which is what makes the list scroll.
  list.Content().Add<LinearLayout>(
      LinearLayout::Config{.axis = Axis::Vertical, .padding = padding, .spacing = kGap, .fitContent = true});
  kit::AddScrollBar(list);
  return {.scrollView = list, .pageTileTemplate = AddCroppingPageTile};
}

}  // namespace

// Filling the config builds the lists first and the popup second, and only then is the index made.
// Nothing that runs during those two steps may ask for its instance.
InitColoringpageIndex& BuildPageLists(Node& scene, Node& panel, Node& popupLayer) {
  return scene.AddChild("Catalogue")
      .Add<InitColoringpageIndex>(InitColoringpageIndex::Config{.lists = BuildLists(panel),
                                                                .savedOrNew = BuildSavedOrNewPopup(popupLayer),
                                                                .myDesignIcon = LoadSprite("Pictures/my_design")});
}

}  // namespace coloring
