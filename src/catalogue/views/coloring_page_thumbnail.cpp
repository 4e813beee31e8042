/*
 * Ties a tile to one page entry and redraws the parts that its change events name. Initialize
 * shows the entry's own picture, while InitializeManual shows a given one and can force a fresh
 * start. Either must run before the tile is tapped, since the click, title and picture code use
 * _coloringPage unchecked. A tap sets a flag that blocks further taps until ResetClick, which
 * OnEnable also calls when the tile is shown again.
 */
#include "catalogue/views/coloring_page_thumbnail.h"

#include "canvas/coloring.h"
#include "catalogue/init_coloringpage_index.h"
#include "catalogue/views/category_thumbnail.h"
#include "catalogue/views/tile_content.h"
#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/settings/app_settings.h"

namespace coloring {
namespace {

InitColoringpageIndex& Catalogue() { return *InitColoringpageIndex::Instance(); }

void Show(const Handle<Node>& part, bool show) {
  if (part) part->SetActive(show);
}

void Remove(const Handle<Node>& part) {
  if (part) part->Destroy();
}

}  // namespace

void ColoringPageThumbnail::Initialize(const PagePtr& coloringPage) {
  _forceOpenCreateNewColoringPage = false;
  // Link comes first, because ShowPicture and the refreshes below read _coloringPage.
  Link(coloringPage);
  ShowPicture(coloringPage->GetThumbnailBatched());
  // The batched request may not have a picture yet; the tile then waits until an Update change
  // reloads it.
  ShowWait(!coloringPage->Thumbnail());
  RefreshNewBadge();
  RefreshDailyTitle();

  Show(_config.deleteShareButton, coloringPage->Category->EnableDeleteShareButton);
  Show(_config.deleteButtonForCreatedMandala, coloringPage->Category->EnableDeleteButton);
  // Destroying, unlike hiding, is for good: a tile set up for a plain page cannot later show these
  // parts for an entry that needs them.
  if (coloringPage->IsNormalColoringPage()) {
    if (!coloringPage->IsNew()) Remove(_config.newBadge);
    if (!coloringPage->IsCreatedMandala()) Remove(_config.deleteButtonForCreatedMandala);
    if (!coloringPage->IsSavedDrawing()) Remove(_config.deleteShareButton);
  }
  if (AppSettings::IsRunningAsBeta()) ShowBetaTitle();
}

void ColoringPageThumbnail::InitializeManual(const PagePtr& coloringPage, const Sprite& customThumbnail,
                                             bool forceCreateNewPage) {
  _forceOpenCreateNewColoringPage = forceCreateNewPage;
  Link(coloringPage);
  ShowPicture(customThumbnail);

  Show(_config.deleteButtonForCreatedMandala, false);
  if (!AppSettings::IsRunningAsBeta()) Remove(_config.titleObject);
  if (coloringPage->IsNormalColoringPage()) {
    Remove(_config.newBadge);
    Remove(_config.deleteButtonForCreatedMandala);
    if (!coloringPage->IsSavedDrawing()) Remove(_config.deleteShareButton);
  }
}

void ColoringPageThumbnail::Link(const PagePtr& coloringPage) {
  // Without this, a tile that is given a new entry would go on reacting to the old one as well.
  if (_coloringPage) _coloringPage->OnColoringPageDataChanged.Unsubscribe(this);
  _coloringPage = coloringPage;
  _coloringPage->OnColoringPageDataChanged.Subscribe(this, &ColoringPageThumbnail::HandleChange);

  Node& node = GetNode();
  node.SetName(coloringPage->Name);
  node.SetScale({1, 1});
  node.SetAnchors({0, 0}, {0, 0});
}

void ColoringPageThumbnail::OnEnable() {
  if (_userClickedAtThisColoringPage) ResetClick();
  // RefreshNewBadge checks for an entry itself, so this also works on a tile that has none yet.
  RefreshNewBadge();
}

void ColoringPageThumbnail::HandleChange(DataObjectChange change) {
  switch (change) {
    case DataObjectChange::UI:
      RefreshNewBadge();
      RefreshDailyTitle();
      break;
    case DataObjectChange::Update:
      ReloadPicture();
      break;
    case DataObjectChange::MoveToTopOfPage:
      SetThumbnailToTopOfPage();
      break;
  }
}

void ColoringPageThumbnail::ReloadPicture() {
  // Done for a fresh-start tile too, so that it stops waiting even though its picture is not
  // reloaded.
  ShowWait(false);
  // The tile for a fresh start keeps the line art, whatever drawing its page has come to show.
  if (!_forceOpenCreateNewColoringPage) ShowPicture(_coloringPage->GetThumbnailImmediately(false));
}

void ColoringPageThumbnail::ShowPicture(const Sprite& sprite) {
  const bool isWhole = _coloringPage->IsSavedDrawing() && !_config.cropsDrawings;
  _config.thumbnail->SetSprite(isWhole ? sprite : CenterSquare(sprite));
}

void ColoringPageThumbnail::RefreshNewBadge() {
  if (_coloringPage && _config.newBadge) _config.newBadge->SetActive(_coloringPage->IsNew());
}

void ColoringPageThumbnail::RefreshDailyTitle() {
  const bool isDaily = _coloringPage->Category->IndexCatType == ColoringPageCategoryType::Daily;
  // MinValue counts as having no release date. Beta runs are left out because ShowBetaTitle sets
  // their title, which a later UI change would otherwise overwrite.
  if (isDaily && _coloringPage->ReleaseTime() != DateTime::MinValue() && !AppSettings::IsRunningAsBeta()) {
    ShowTitle(DailyTitle(_coloringPage->ReleaseTime()));
  }
}

void ColoringPageThumbnail::ShowBetaTitle() {
  if (Catalogue().BetaShowColoringNameAsTitle()) {
    ShowTitle(_coloringPage->Name);
  } else if (_coloringPage->ReleaseTime() > DateTime::MinValue()) {
    ShowTitle(_coloringPage->ReleaseTime().ToString());
  }
}

void ColoringPageThumbnail::ShowTitle(const std::string& text) {
  // Empty text leaves the title as it was, neither shown nor hidden.
  if (!_config.titleObject || !_config.titleText || text.empty()) return;
  _config.titleObject->SetActive(true);
  _config.titleText->SetText(text);
}

void ColoringPageThumbnail::OnClick() {
  // The exchange returns the old value: the first tap gets false and goes on, a second gets true
  // and stops here.
  if (std::exchange(_userClickedAtThisColoringPage, true)) return;
  // A fresh-start tile skips the selection even if its page has a saved thumbnail; otherwise it
  // would open the selection again.
  if (!_coloringPage->SavedColoringPageThumbnail || _forceOpenCreateNewColoringPage) {
    StartTask(OpenColoringPage());
  } else {
    Catalogue().PopulateAndOpenPopupSavedOrNewColoringPagesSelection(_coloringPage);
    // The tile is not left in this case, so it must take taps again at once.
    ResetClick();
  }
}

Task ColoringPageThumbnail::OpenColoringPage() {
  ShowClick();
  // Gives the wait image a frame to appear before coloring starts.
  co_await NextFrame();
  Catalogue().CurrentActiveThumbnail = _coloringPage;
  Coloring::Instance()->StartNormalColoring(_coloringPage, true, true);
}

void ColoringPageThumbnail::ResetClick() {
  _userClickedAtThisColoringPage = false;
  ShowWait(false);
}

void ColoringPageThumbnail::BtnDeleteDrawing() {
  // The callback holds its own page pointer and not the tile, so it still works if the tile is
  // gone when it runs.
  PopupLayer::Get().OpenPopup(PopupType::DeleteDrawingFromGallery, {},
                              [page = _coloringPage] { Catalogue().DeleteSavedDrawingFromGallery(page); });
}

void ColoringPageThumbnail::BtnDeleteCreatedMandala() {
  PopupLayer::Get().OpenPopup(PopupType::DeleteCreatedMandala, {},
                              [page = _coloringPage] { Catalogue().RemoveCreatedMandalaFromGallery(page); });
}

void ColoringPageThumbnail::BtnShareDrawing() {
  // The share popup is opened without arguments, so the entry is recorded here beforehand.
  Catalogue().CurrentActiveThumbnail = _coloringPage;
  PopupLayer::Get().OpenPopup(PopupType::ShareFromGallery);
}

void ColoringPageThumbnail::ShowWait(bool wait) {
  _config.thumbImage->SetActive(!wait);
  Show(_config.waitImage, wait);
}

void ColoringPageThumbnail::SetThumbnailToTopOfPage() {
  GetNode().SetSiblingIndex(GetSibblingFirstNoneCategoryOfPanel(*GetNode().Parent()));
}

// With two category tiles ahead of the pages the result is 2; with three category tiles and
// nothing else it is also 2, the last child. An empty container gives -1, which
// SetThumbnailToTopOfPage cannot meet, as its container holds at least the tile itself.
int ColoringPageThumbnail::GetSibblingFirstNoneCategoryOfPanel(const Node& container) {
  for (int i = 0; i < container.ChildCount(); ++i) {
    if (!container.Child(i).Get<CategoryThumbnail>()) return i;
  }
  return container.ChildCount() - 1;
}

}  // namespace coloring
