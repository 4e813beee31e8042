// The page lists: the overview with a tile for each category, and the panel of the one category that is open. A panel
// is made when its category is first opened, and again after it has been dropped. Null categories are ignored.
#pragma once

#include <functional>

#include "catalogue/model/page_index.h"
#include "engine/core/event.h"
#include "engine/core/task.h"

namespace coloring {

class CategoryOverviewPanel;
class CategoryPanel;
class CategoryThumbnail;
class ColoringPageThumbnail;
class LocalizedLabel;

class CategoryBrowser : public Object {
 public:
  struct Config {
    Handle<CategoryOverviewPanel> overviewPanel;
    Handle<Node> overviewLayout;               // Takes the category tiles.
    Handle<Node> clearColoringPagesContainer;  // Takes the panels.
    Handle<Node> myWorkEmptyText;
    Handle<LocalizedLabel> title;
    std::function<CategoryPanel&(Node& parent, const CategoryModel& category)> categoryPanelTemplate;
    std::function<CategoryThumbnail&(Node& parent)> categoryTileTemplate;
    std::function<ColoringPageThumbnail&(Node& parent)> pageTileTemplate;
  };

  static constexpr std::string_view kOverviewTitleTerm = "Index_coloring_header";

  CategoryBrowser(Config config, PageIndex& index, Action refreshSavedDrawings);

  void AddAllCategoriesToOverviewLayoutPanel();
  void AddCategoryToCategoryOverviewLayoutPanel(CategoryModel& category);

  // It stays open when another screen is shown.
  CategoryModel* CurrentCategory() const { return _currentCategory; }
  void OpenCategory(CategoryModel* category);
  void GoToCategoryOverview();

  // From a category to the overview; from the overview and the gallery to the index.
  void PressBackButton();

  // Drops its panel with all its tiles. The pages keep their thumbnails.
  void RemoveThumbnailsOfCategory(CategoryModel* category);

  static void SetScrollRectToTop(Node* container);

  // ---- What an empty gallery says

  void ShowMyWorkEmptyText(bool show);

  // Shows it after the delay if the gallery is on screen and empty now; otherwise hides it in the next frame.
  void tryEnableMyWorkEmptyText(bool tryToEnable, float delay);

 private:
  void CreatePanel(CategoryModel& category);
  void AddColoringPagesToCategoryContainer(const CategoryModel& category);
  void AddMissingColoringPagesToCategoryContainer(const CategoryModel& category);
  ColoringPageThumbnail& AddColoringPageToCategoryContainer(const PagePtr& coloringPage, Node& parent) const;
  void LoadAllThumbnailsOfCategoryBatched(const CategoryModel& category) const;
  void MoveCategoryInsideViewPort(const CategoryModel& category);
  static void MoveCategoryOutsideViewPort(const CategoryModel* category);
  Task setMyWorkEmptyTextOnDelay(bool show, float delay);

  Config _config;
  PageIndex& _index;
  Action _refreshSavedDrawings;
  CategoryModel* _currentCategory = nullptr;
};

}  // namespace coloring
