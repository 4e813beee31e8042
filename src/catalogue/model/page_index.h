// The catalogue's two lists, of entries and of categories, and everything that can be asked of them. No query fails:
// without a match it gives null, 0 or an empty list, and an operation that is given null does nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/model/category_model.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/ports/page_catalogue.h"

namespace coloring {

using PageList = std::vector<PagePtr>;

class PageIndex : public PageCatalogue {
 public:
  // Built-in pages, daily pages, saved drawings and created mandalas. Normal categories show them in this order.
  const PageList& ColoringPagesIndex() const { return _pages; }

  // In the order of the overview. A category is never removed.
  std::vector<CategoryModel*> CategoriesIndex() const;

  // ---- Lookups

  CategoryModel* GetCategoryByType(ColoringPageCategoryType kind) const;
  CategoryModel* GetCategoryByName(std::string_view name) const;
  bool DoesCategoryByNameExists(std::string_view name) const { return GetCategoryByName(name) != nullptr; }
  PagePtr GetColoringPageByName(std::string_view name) const final;
  PagePtr GetColoringPageByName(std::string_view name, const CategoryModel* category) const;

  // Any page of the list that the user can see, each as likely; null when there is none.
  PagePtr GetRandomCleanColoringPage(ColoringPageCategoryType kind) const final;

  // ---- Lists

  // In index order; the kind All has no entries of its own.
  PageList GetColoringPagesOfCategory(ColoringPageCategoryType kind) const;

  // As they are shown: the user's work and the daily pages newest first, and for All every normal page.
  PageList GetSortedColoringPagesOfCategory(ColoringPageCategoryType kind) const final;

  // Here visibility is what the release times say now; below it is what was last applied to the tiles.
  PageList GetColoringPagesOfCategory(const CategoryModel* category, bool onlyVisibleColoringPages) const;
  int CountColoringPagesInCategory(const CategoryModel& category, bool onlyVisibleColoringPages) const final;

  int GetNumberOfColoringPagesInCategory(const CategoryModel* category, bool visiblePagesOnly) const;
  int GetNumberOfColoringPagesOfCategory(std::string_view categoryName, bool visiblePagesOnly) const;
  static PageList ExcludeInVisiblePages(PageList list);
  static PageList ExcludeVisiblePages(PageList list);

  // Entries with equal times keep their order.
  static PageList& SortByStoredTime(PageList& list, bool ascending);

  // How many of its visible pages have a saved drawing, from 0 to 100.
  float GetPercentageUserFinishedCategory(const CategoryModel& category) const final;

  // ---- Entries

  // Only a normal category is taken by name. A special one must exist, except for SingleList.
  PagePtr AddColoringPageToIndex(std::string fileName, ColoringPageCategoryType kind, std::string_view categoryName,
                                 ColoringPageTypes type, bool insertAtTop);
  void SetColoringPageToTopOfIndex(const PagePtr& coloringPage);
  void RemoveColoringPage(PagePtr coloringPage);                               // With its tiles.
  void RemoveColoringPagesOfCategoryFromIndex(const CategoryModel* category);  // Their tiles stay.

  PagePtr CreateNewClearEmptyColoringSheet() const final;
  PagePtr CopyCleanColoringPageForSaving(const ColoringPageModel& coloringPage) const final;

  // ---- Categories. One that moves takes its overview tile along.

  // Null when the name is taken.
  CategoryModel* CreateCategoryIfNotExists(std::string_view name, ColoringPageCategoryType kind);
  CategoryModel* CreateSpecialCategory(ColoringPageCategoryType kind);
  void SortSpecialCategories();
  void SetCategoryToIndexOfList(CategoryModel* category, int index);
  void SetCategoryToTopOfList(CategoryModel* category) { SetCategoryToIndexOfList(category, 0); }
  void SetCategoryToBottomOfList(CategoryModel* category);

 private:
  PageList _pages;
  std::vector<std::unique_ptr<CategoryModel>> _categories;
};

}  // namespace coloring
