// The catalogue of pages, saved drawings and created mandalas, as storage, the models and the coloring loader need it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "foundation/model/page_types.h"

namespace coloring {

class PageCatalogue : public Service<PageCatalogue> {
 public:
  // The width of every thumbnail, in pixels.
  virtual int ThumbnailSize() const = 0;

  // Lookups give null, nothing or 0 when there is no match.
  virtual PagePtr GetColoringPageByName(std::string_view name) const = 0;
  virtual PagePtr GetRandomCleanColoringPage(ColoringPageCategoryType kind) const = 0;
  virtual std::vector<PagePtr> GetSortedColoringPagesOfCategory(ColoringPageCategoryType kind) const = 0;
  virtual int CountColoringPagesInCategory(const CategoryModel& category, bool onlyVisibleColoringPages) const = 0;
  virtual float GetPercentageUserFinishedCategory(const CategoryModel& category) const = 0;

  // Entries for a new drawing. They are in no list.
  virtual PagePtr CopyCleanColoringPageForSaving(const ColoringPageModel& coloringPage) const = 0;
  virtual PagePtr CreateNewClearEmptyColoringSheet() const = 0;

  // The new entry, or null when one of that name is listed already.
  virtual PagePtr AddSavedColoringPageToIndex(std::string_view fullPath) = 0;
  virtual PagePtr AddCreatedMandalaToIndex(std::string_view fullPath) = 0;

  // Makes a saved drawing the thumbnail of the page it was coloured from.
  virtual void SetSavedColoringPageAsThumbnail(const PagePtr& savedColoringPage) = 0;

  // Storage takes a new drawing out again when its files turn out not to have been written.
  virtual void DeleteSavedDrawingFromGallery(const PagePtr& coloringPage) = 0;
};

}  // namespace coloring
