// Dates the batched and the daily pages by the release rules, and shows or hides the New and Daily categories to match.
#pragma once

#include <string>
#include <string_view>

#include "catalogue/model/page_index.h"

namespace coloring {

class CategoryBrowser;

class PageReleases {
 public:
  PageReleases(PageIndex& index, CategoryBrowser& browser) : _index(index), _browser(browser) {}

  // ---- Batches. Nothing about them is stored.

  void CheckAndSetAllBatchedColoringPages();
  static DateTime GetColoringPageBatchReleaseDate(std::string_view coloringPageName);
  void SetVisibilityOfTheNewCategory();

  // ---- Daily pages. The day on which each came out is kept in the preferences.

  void CreateDataListOfDailyPages();
  static void GetExistingReleaseDateDailyPage(const PagePtr& dailyPage);
  void CheckForANewDailyPage();
  void ReleaseNextDailyPage(const PageList& dailyPages);

  // Despite the name: hides it once none of its pages is still to come.
  void HideCategoryIfNoVisiblePagesPresent(CategoryModel* category);

  static DateTime GetCurrentDay() { return DateTime::Today(); }
  static std::string GetCurrentDayStringCoded();

 private:
  PageIndex& _index;
  CategoryBrowser& _browser;
};

}  // namespace coloring
