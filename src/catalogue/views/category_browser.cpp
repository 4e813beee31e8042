#include "catalogue/views/category_browser.h"

#include <algorithm>

#include "catalogue/views/category_panels.h"
#include "catalogue/views/category_thumbnail.h"
#include "catalogue/views/coloring_page_thumbnail.h"
#include "engine/scene/node.h"
#include "engine/text/localized_label.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/ports/navigator.h"
#include "foundation/storage/save_load.h"

namespace coloring {
namespace {

bool IsGallery(const CategoryModel& category) { return category.IndexCatType == ColoringPageCategoryType::Saved; }

CategoryPanel* PanelOf(const CategoryModel* category) {
  return category && category->CategoryContainer ? category->CategoryContainer->Get<CategoryPanel>() : nullptr;
}

std::string TitleTerm(const CategoryModel& category) {
  const bool isNormal = category.IndexCatType == ColoringPageCategoryType::NormalContent;
  return isNormal ? category.Name : "SpecialCategory." + category.Name;
}

bool HasTileIn(const ColoringPageModel& page, const Node& parent) {
  return std::ranges::any_of(page.UIInstances,
                             [&](const Handle<Node>& tile) { return tile && tile->Parent() == &parent; });
}

}  // namespace

CategoryBrowser::CategoryBrowser(Config config, PageIndex& index, Action refreshSavedDrawings)
    : _config(std::move(config)), _index(index), _refreshSavedDrawings(std::move(refreshSavedDrawings)) {}

void CategoryBrowser::AddAllCategoriesToOverviewLayoutPanel() {
  _config.overviewPanel->GetNode().SetActive(true);
  for (CategoryModel* category : _index.CategoriesIndex()) AddCategoryToCategoryOverviewLayoutPanel(*category);
}

void CategoryBrowser::AddCategoryToCategoryOverviewLayoutPanel(CategoryModel& category) {
  CategoryThumbnail& tile = _config.categoryTileTemplate(*_config.overviewLayout);
  category.OverviewTile = tile.GetNode();
  tile.GetNode().SetName(category.Name);
  tile.Initialize(category);
  category.SetPreferredVisibility(category.IsVisible());
}

void CategoryBrowser::OpenCategory(CategoryModel* category) {
  if (!category) return;
  ShowMyWorkEmptyText(false);
  MoveCategoryOutsideViewPort(_currentCategory);
  _currentCategory = category;

  if (IsGallery(*category)) _refreshSavedDrawings();
  if (!category->CategoryContainer) {
    CreatePanel(*category);
    AddColoringPagesToCategoryContainer(*category);
  } else if (IsGallery(*category)) {
    AddMissingColoringPagesToCategoryContainer(*category);
  }
  LoadAllThumbnailsOfCategoryBatched(*category);

  _config.overviewPanel->MoveOutsideViewPort();
  MoveCategoryInsideViewPort(*category);
  _config.title->SetTerm(TitleTerm(*category));
}

void CategoryBrowser::GoToCategoryOverview() {
  ShowMyWorkEmptyText(false);
  if (!_currentCategory) return;
  SaveLoad::Instance()->StopBatchedDownloads();
  MoveCategoryOutsideViewPort(std::exchange(_currentCategory, nullptr));
  _config.overviewPanel->MoveInsideViewPort();
  _config.title->SetTerm(std::string(kOverviewTitleTerm));
}

void CategoryBrowser::PressBackButton() {
  if (_currentCategory && !IsGallery(*_currentCategory)) {
    GoToCategoryOverview();
  } else {
    Navigator::Get().SwitchToPage(ScreenType::index);
  }
}

void CategoryBrowser::RemoveThumbnailsOfCategory(CategoryModel* category) {
  if (!category || !category->CategoryContainer) return;
  category->CategoryContainer->Destroy();
  for (const PagePtr& page : _index.GetColoringPagesOfCategory(category, false)) std::erase(page->UIInstances, nullptr);
}

void CategoryBrowser::SetScrollRectToTop(Node* container) {
  if (auto* scrollView = container ? container->GetInChildren<ScrollView>() : nullptr) scrollView->ScrollToStart();
}

void CategoryBrowser::ShowMyWorkEmptyText(bool show) { _config.myWorkEmptyText->SetActive(show); }

void CategoryBrowser::tryEnableMyWorkEmptyText(bool tryToEnable, float delay) {
  const bool show = tryToEnable && Navigator::Get().CurrentScreenName() == ScreenName::Gallery &&
                    _index.GetColoringPagesOfCategory(ColoringPageCategoryType::Saved).empty();
  Tasks::Start(*this, setMyWorkEmptyTextOnDelay(show, show ? delay : 0));
}

Task CategoryBrowser::setMyWorkEmptyTextOnDelay(bool show, float delay) {
  co_await Seconds(delay);
  // The gallery may have been left meanwhile, and the text must not lie over another list.
  ShowMyWorkEmptyText(show && _currentCategory && IsGallery(*_currentCategory));
}

void CategoryBrowser::CreatePanel(CategoryModel& category) {
  CategoryPanel& panel = _config.categoryPanelTemplate(*_config.clearColoringPagesContainer, category);
  Node& node = panel.GetNode();
  category.CategoryContainer = node;
  node.SetName(category.Name);
  node.SetScale({1, 1});
  node.SetPlacement(Placement::Fill());
  panel.SetCategoryOutsideViewPort();
  if (IsGallery(category)) tryEnableMyWorkEmptyText(false, 0);
}

void CategoryBrowser::AddColoringPagesToCategoryContainer(const CategoryModel& category) {
  Node& parent = PanelOf(&category)->Layoutgroup();
  for (const PagePtr& page : _index.GetColoringPagesOfCategory(&category, false)) {
    AddColoringPageToCategoryContainer(page, parent);
  }
}

void CategoryBrowser::AddMissingColoringPagesToCategoryContainer(const CategoryModel& category) {
  Node& parent = PanelOf(&category)->Layoutgroup();
  PageList pages = _index.GetColoringPagesOfCategory(&category, false);
  // Oldest first, which leaves the newest on top.
  for (const PagePtr& page : PageIndex::SortByStoredTime(pages, true)) {
    if (!HasTileIn(*page, parent)) AddColoringPageToCategoryContainer(page, parent).SetThumbnailToTopOfPage();
  }
}

ColoringPageThumbnail& CategoryBrowser::AddColoringPageToCategoryContainer(const PagePtr& coloringPage,
                                                                           Node& parent) const {
  ColoringPageThumbnail& tile = _config.pageTileTemplate(parent);
  tile.Initialize(coloringPage);
  coloringPage->AddLinkedUIInstance(tile.GetNode());
  return tile;
}

void CategoryBrowser::LoadAllThumbnailsOfCategoryBatched(const CategoryModel& category) const {
  for (const PagePtr& page : _index.GetColoringPagesOfCategory(&category, false)) page->GetThumbnailBatched();
}

void CategoryBrowser::MoveCategoryInsideViewPort(const CategoryModel& category) {
  PanelOf(&category)->MoveCategoryInsideViewPort();
  if (IsGallery(category)) tryEnableMyWorkEmptyText(true, SlidingPanel::kSlideSeconds);
}

void CategoryBrowser::MoveCategoryOutsideViewPort(const CategoryModel* category) {
  if (CategoryPanel* panel = PanelOf(category)) panel->MoveCategoryOutsideViewPort();
}

}  // namespace coloring
