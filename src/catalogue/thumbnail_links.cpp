#include "catalogue/thumbnail_links.h"

#include "foundation/remote/remote_settings.h"
#include "foundation/storage/save_load.h"

namespace coloring {
namespace {

using enum ColoringPageCategoryType;

bool AreLinksOn() { return RemoteSettings::Settings().showSavedThumbsInCategories; }

bool ShowsItsFirstPage(ColoringPageCategoryType kind) {
  return kind == NormalContent || kind == Popular || kind == OwnDesign || kind == Daily || kind == New;
}

}  // namespace

void ThumbnailLinks::SetThumbnailOfAllNormalCategoriesToFirstVisibleColoringPage(bool reload) {
  for (CategoryModel* category : _index.CategoriesIndex()) {
    if (!ShowsItsFirstPage(category->IndexCatType)) continue;
    const PagePtr page = FirstVisiblePage(category);
    if (reload || page != category->ThumbColoringPage) category->SetColoringPageAsThumbnail(page);
  }
}

void ThumbnailLinks::SetAndUpdateThumbnailOfCategoryToFirstColorpageInCategory(ColoringPageCategoryType kind) {
  CategoryModel* category = _index.GetCategoryByType(kind);
  const PagePtr page = FirstVisiblePage(category);
  if (!page) return;
  category->SetColoringPageAsThumbnail(page);
  category->UpdateOriginalCategoryThumbIfCategoryFinished();
}

void ThumbnailLinks::SetLayoutOwnDesignCategoryThumb(const PagePtr& coloringPage) {
  CategoryModel* category = _index.GetCategoryByType(OwnDesign);
  if (!category) return;
  category->SetPreferredVisibility(true);
  if (!category->IsVisible()) return;
  category->SetColoringPageAsThumbnail(coloringPage ? coloringPage : FirstVisiblePage(category));
}

void ThumbnailLinks::ReplaceThumbnailsBySavedColoringPagesThumbnails() {
  if (!AreLinksOn()) return;
  // By time, not by index order: a drawing that was saved in this run stands at the end of the index.
  for (const PagePtr& drawing : _index.GetSortedColoringPagesOfCategory(Saved)) {
    const PagePtr page = PageOf(*drawing);
    if (page && !page->SavedColoringPageThumbnail) page->SavedColoringPageThumbnail = drawing;
  }
}

void ThumbnailLinks::RemoveAllSavedColoringPagesThumbnails() {
  for (const PagePtr& page : _index.ColoringPagesIndex()) page->SavedColoringPageThumbnail = nullptr;
}

void ThumbnailLinks::SetSavedColoringPageAsThumbnail(const PagePtr& savedColoringPage) {
  const PagePtr page = savedColoringPage && AreLinksOn() ? PageOf(*savedColoringPage) : nullptr;
  if (!page) return;
  page->SavedColoringPageThumbnail = savedColoringPage;
  page->SetThumbnail(savedColoringPage->Thumbnail());
  page->Category->UpdateOriginalCategoryThumbIfCategoryFinished();
  RefreshPopularAndNew();
}

void ThumbnailLinks::RelinkPageOf(const ColoringPageModel& deletedDrawing) {
  const PagePtr page = PageOf(deletedDrawing);
  if (!page) return;
  page->SavedColoringPageThumbnail = nullptr;
  ReplaceThumbnailsBySavedColoringPagesThumbnails();
  page->GetThumbnailImmediately(true);
  page->Category->SetColoringPageAsThumbnail(page->Category->ThumbColoringPage);
  RefreshPopularAndNew();
}

PagePtr ThumbnailLinks::PageOf(const ColoringPageModel& savedDrawing) const {
  PagePtr page = _index.GetColoringPageByName(SaveLoad::RemoveTimestampFromFilename(savedDrawing.Name));
  // A drawing whose name has no timestamp finds itself, and linked to itself it could never be opened.
  return page && !page->IsSavedDrawing() ? page : nullptr;
}

PagePtr ThumbnailLinks::FirstVisiblePage(const CategoryModel* category) const {
  const PageList pages = _index.GetColoringPagesOfCategory(category, true);
  return pages.empty() ? nullptr : pages.front();
}

void ThumbnailLinks::RefreshPopularAndNew() {
  SetAndUpdateThumbnailOfCategoryToFirstColorpageInCategory(Popular);
  SetAndUpdateThumbnailOfCategoryToFirstColorpageInCategory(New);
}

}  // namespace coloring
