/*
 * Rebuilds the selection from nothing each time: old tiles are destroyed, a tile that forces a new
 * page is added, and then the saved drawings that belong to the page, in the order in which the
 * index sorts them. The popup opens only after the tiles are in place.
 */
#include "catalogue/views/saved_or_new_selection.h"

#include "catalogue/views/coloring_page_thumbnail.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/storage/save_load.h"

namespace coloring {

void SavedOrNewSelection::PopulateAndOpen(const PagePtr& coloringPage) {
  // This is the only null check; SetupSubSelectionContainer needs a real page.
  if (!coloringPage) return;
  SetupSubSelectionContainer(coloringPage);
  PopupLayer::Get().OpenPopup(PopupType::SelectSavedOrNew);
}

void SavedOrNewSelection::SetupSubSelectionContainer(const PagePtr& coloringPage) {
  CleanSubSelectionContainer();
  // The original line art is loaded because the page's own thumbnail may show a saved drawing by
  // now.
  const Sprite lineArt = SaveLoad::Instance()->LoadOriginalThumbnail(coloringPage, _index.ThumbnailSize());
  AddTile().InitializeManual(coloringPage, lineArt, true);
  _config.scrollView->Content().SetLocalPosition(kContainerPosition);
  _config.scrollView->ScrollToStart();

  for (const PagePtr& drawing : _index.GetSortedColoringPagesOfCategory(ColoringPageCategoryType::Saved)) {
    // A drawing belongs to the page if its name, without the timestamp, is exactly the page's
    // name.
    if (SaveLoad::RemoveTimestampFromFilename(drawing->Name) == coloringPage->Name) {
      AddColoringPageToSubSelectionContainer(drawing);
    }
  }
}

void SavedOrNewSelection::CleanSubSelectionContainer() { _config.scrollView->Content().DestroyChildren(); }

void SavedOrNewSelection::AddColoringPageToSubSelectionContainer(const PagePtr& savedColoringPage) {
  ColoringPageThumbnail& tile = AddTile();
  tile.Initialize(savedColoringPage);
  // Links the tile to the drawing's entry; the fresh-start tile gets no such link.
  savedColoringPage->AddLinkedUIInstance(tile.GetNode());
}

ColoringPageThumbnail& SavedOrNewSelection::AddTile() {
  ColoringPageThumbnail& tile = _config.pageTileTemplate(_config.scrollView->Content());
  tile.GetNode().Add<LayoutElement>(LayoutElement::Config{
      .preferredWidth = kMinTileSize, .preferredHeight = kMinTileSize, .minSize = glm::vec2(kMinTileSize)});
  return tile;
}

}  // namespace coloring
