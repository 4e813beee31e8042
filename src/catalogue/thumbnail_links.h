// Chooses the page that each category shows, and links each page to the newest drawing that was made of it.
#pragma once

#include "catalogue/model/page_index.h"

namespace coloring {

class ThumbnailLinks {
 public:
  explicit ThumbnailLinks(PageIndex& index) : _index(index) {}

  // ---- Categories. One without a visible page keeps what it shows.

  // Without `reload`, a category that already shows that page is left alone.
  void SetThumbnailOfAllNormalCategoriesToFirstVisibleColoringPage(bool reload);
  void SetAndUpdateThumbnailOfCategoryToFirstColorpageInCategory(ColoringPageCategoryType kind);

  // Shows the OwnDesign category if it has a mandala, with the given one or else the newest as its thumbnail.
  void SetLayoutOwnDesignCategoryThumb(const PagePtr& coloringPage = nullptr);

  // ---- Links. None is made while the remote key showSavedThumbsInCategories is off.

  // Links the pages that have no link yet.
  void ReplaceThumbnailsBySavedColoringPagesThumbnails();
  void RemoveAllSavedColoringPagesThumbnails();

  // After a save.
  void SetSavedColoringPageAsThumbnail(const PagePtr& savedColoringPage);

  // After a deletion: its page falls back on the next newest drawing, or on its line art.
  void RelinkPageOf(const ColoringPageModel& deletedDrawing);

 private:
  PagePtr PageOf(const ColoringPageModel& savedDrawing) const;
  PagePtr FirstVisiblePage(const CategoryModel* category) const;
  void RefreshPopularAndNew();

  PageIndex& _index;
};

}  // namespace coloring
