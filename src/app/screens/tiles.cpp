/*
 * Builds the cards of the page lists out of kit widgets and ties each card to the component that
 * runs it. A card is a single button: picture, captions, badge and corner buttons hang on its
 * face, while the component sits on the button's own node. The parts reach the component through
 * its Config, so they are made first, and the clicks are subscribed last, once there is a
 * component to receive them. The wait image, badge, title strip and drawing buttons start
 * inactive.
 */
#include "app/screens/tiles.h"

#include "app/kit/buttons.h"
#include "app/kit/shapes.h"
#include "app/kit/text.h"
#include "catalogue/views/category_thumbnail.h"
#include "catalogue/views/coloring_page_thumbnail.h"

namespace coloring {
namespace {

constexpr float kPictureInset = 10;
constexpr float kSmallButtonSize = 46;

// The face is the card, so that a list of a thousand has few nodes.
Button& AddTile(Node& parent) {
  Button& button = kit::AddButton(parent, "Tile", {});
  kit::FaceOf(button).Add<RoundedRect>(
      RoundedRect::Config{.color = theme::kCard, .radius = theme::kCardRadius, .shadow = kit::kSoftShadow});
  return button;
}

// `bottom` is the room kept under the picture: 10 on a page card, the same as on the other three
// sides, and 44 on a category card, where the name stands below.
Image& AddThumbnail(Node& card, float bottom) {
  const Insets insets{kPictureInset, bottom, kPictureInset, kPictureInset};
  return card.AddChild("Thumbnail", Placement::Fill(insets)).Add<Image>(Image::Config{.preserveAspect = true});
}

// It stands still: one that moved would keep the whole screen redrawing while the thumbnails are made.
Node& AddWaitImage(Node& card) {
  Node& icon = kit::AddIcon(card, "hourglass-split", theme::kMist, 0.24f).GetNode();
  icon.SetName("ThumbnailWait");
  icon.SetActive(false);
  return icon;
}

Node& AddNewBadge(Node& card) {
  Node& badge =
      kit::AddDisc(card, "New", Placement::At(anchor::kTopRight, {-46, -25}, {70, 28}), theme::kAccent).GetNode();
  kit::AddTerm(badge, "Tile_new", Placement::Fill({.left = 7, .right = 7}),
               {.size = theme::kCaptionSize, .color = kWhite});
  badge.SetActive(false);
  return badge;
}

// Returns the label, not the strip. The caller reaches the strip, which is the node to switch on,
// as the label's parent, so a node put between the two would break that.
Label& AddTitleStrip(Node& card) {
  const Placement placement = Placement::Bottom(28, 8, 16);
  Node& strip = kit::AddDisc(card, "Title", placement, theme::kInk.WithAlpha(0.85f)).GetNode();
  strip.SetActive(false);
  return kit::AddText(strip, "", Placement::Fill({.left = 10, .right = 10}),
                      {.size = theme::kCaptionSize, .color = kWhite});
}

Button& AddCornerButton(Node& parent, std::string name, glm::vec2 corner, const kit::RoundLook& look) {
  // `corner` is 0 or 1 on each axis, and `inwards` turns it into a direction: 0 gives 1, and 1
  // gives -1. The offset to the button's centre is 10 + 6 + 46 / 2 = 39, so at the bottom right it
  // is (-39, 39), which leaves 16 between the button and the card's edges.
  const glm::vec2 size(kSmallButtonSize), inwards = 1.f - 2.f * corner;
  return kit::AddRoundButton(parent, std::move(name),
                             Placement::At(corner, inwards * (kPictureInset + 6 + size / 2.f), size), look);
}

Button& AddDeleteButton(Node& parent) {
  return AddCornerButton(parent, "Delete", anchor::kBottomLeft, {"trash-fill", theme::kMist});
}

ColoringPageThumbnail& BuildPageTile(Node& parent, bool cropsDrawings) {
  Button& button = AddTile(parent);
  Node& card = kit::FaceOf(button);
  Image& thumbnail = AddThumbnail(card, kPictureInset);
  Label& title = AddTitleStrip(card);

  // One parent for both buttons, so that a single switch shows or hides deleting and sharing
  // together.
  Node& drawingButtons = card.AddInactiveChild("DrawingButtons", Placement::Fill());
  Button& deleteDrawing = AddDeleteButton(drawingButtons);
  Button& share = AddCornerButton(drawingButtons, "Share", anchor::kBottomRight, {"share-fill", theme::kTeal, kWhite});
  // Has the same corner as `deleteDrawing` but stands directly on the card, so it is switched
  // separately. Shown together, the two would overlap.
  Button& deleteMandala = AddDeleteButton(card);

  // The initialisers run in the order written, so the wait image becomes a child of the face
  // before the badge does.
  auto& tile = button.GetNode().Add<ColoringPageThumbnail>(
      ColoringPageThumbnail::Config{.thumbnail = thumbnail,
                                    .thumbImage = thumbnail.GetNode(),
                                    .waitImage = AddWaitImage(card),
                                    .newBadge = AddNewBadge(card),
                                    .titleObject = title.GetNode().Parent(),
                                    .titleText = title,
                                    .deleteShareButton = drawingButtons,
                                    .deleteButtonForCreatedMandala = deleteMandala.GetNode(),
                                    .cropsDrawings = cropsDrawings});
  button.OnClick.Subscribe(&tile, &ColoringPageThumbnail::OnClick);
  deleteDrawing.OnClick.Subscribe(&tile, &ColoringPageThumbnail::BtnDeleteDrawing);
  share.OnClick.Subscribe(&tile, &ColoringPageThumbnail::BtnShareDrawing);
  deleteMandala.OnClick.Subscribe(&tile, &ColoringPageThumbnail::BtnDeleteCreatedMandala);
  return tile;
}

}  // namespace

CategoryThumbnail& AddCategoryTile(Node& parent) {
  Button& button = AddTile(parent);
  Node& card = kit::FaceOf(button);
  // The order of the initialisers is the order of the children here: name, picture, wait image.
  auto& tile = button.GetNode().Add<CategoryThumbnail>(
      CategoryThumbnail::Config{.textField = kit::AddText(card, "", Placement::Bottom(34, 9, 12), {.size = 22}),
                                .thumbnail = AddThumbnail(card, 44),
                                .waitImage = AddWaitImage(card)});
  button.OnClick.Subscribe(&tile, &CategoryThumbnail::OpenCategory);
  return tile;
}

ColoringPageThumbnail& AddPageTile(Node& parent) { return BuildPageTile(parent, false); }
ColoringPageThumbnail& AddCroppingPageTile(Node& parent) { return BuildPageTile(parent, true); }

}  // namespace coloring
