/*
 * Keeps one flat list of pages and one of categories. A category does not store its pages: each
 * query selects them afresh from the page list, by the category that a page points to or by a mark
 * on the page, and then sorts or filters the copy. The order of the page list is therefore what
 * normal categories show, and moving or inserting an entry there changes them. Categories are
 * owned here, and their tiles are moved whenever their place in the list changes.
 */
#include "catalogue/model/page_index.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "catalogue/model/ordering_rules.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "foundation/remote/remote_settings.h"

namespace coloring {
namespace {

using enum ColoringPageCategoryType;

constexpr std::string_view kBlankSheetName = "ClearColoring";

// The result holds its own pointers, so the index may change while a caller goes through it.
template <class Predicate>
PageList Select(const PageList& pages, Predicate isWanted) {
  PageList selection;
  std::ranges::copy_if(pages, std::back_inserter(selection), [&](const PagePtr& page) { return isWanted(*page); });
  return selection;
}

// When several entries share a name, the one nearest the top of the list wins. An empty name never
// matches.
PagePtr FirstNamed(const PageList& pages, std::string_view name) {
  const auto found = std::ranges::find(pages, name, &ColoringPageModel::Name);
  return found == pages.end() || name.empty() ? nullptr : *found;
}

// Popular and New cut across the categories, so a new page of a normal category is listed under
// both kinds, while a daily page is never listed as new. A page without a category can only show
// up under Popular or New.
bool IsListedUnder(const ColoringPageModel& page, ColoringPageCategoryType kind) {
  const auto isIn = [&](ColoringPageCategoryType k) { return page.Category && page.Category->IndexCatType == k; };
  switch (kind) {
    case All:
      return false;
    case Popular:
      return page.PopularPage;
    case New:
      return page.IsNew() && !isIn(Daily);
    default:
      return isIn(kind);
  }
}

// By what the release times say now, which the tiles follow only once they are told.
PageList OnlyReleased(PageList pages) {
  std::erase_if(pages, [](const PagePtr& page) { return !page->GetAutoVisiblityStatus(); });
  return pages;
}

std::string_view SpecialCategoryName(ColoringPageCategoryType kind) {
  if (kind == EmptyPage) return "Empty";
  return kind == SingleList ? "" : NameOf(kind);
}

}  // namespace

std::vector<CategoryModel*> PageIndex::CategoriesIndex() const {
  std::vector<CategoryModel*> categories;
  for (const auto& category : _categories) categories.push_back(category.get());
  return categories;
}

// Normal categories all share one kind, so NormalContent gives just the first of them; use the
// name to find a certain one.
CategoryModel* PageIndex::GetCategoryByType(ColoringPageCategoryType kind) const {
  const auto found = std::ranges::find(_categories, kind, &CategoryModel::IndexCatType);
  return found == _categories.end() ? nullptr : found->get();
}

CategoryModel* PageIndex::GetCategoryByName(std::string_view name) const {
  const auto found = std::ranges::find(_categories, name, &CategoryModel::Name);
  return found == _categories.end() ? nullptr : found->get();
}

PagePtr PageIndex::GetColoringPageByName(std::string_view name) const { return FirstNamed(_pages, name); }

PagePtr PageIndex::GetColoringPageByName(std::string_view name, const CategoryModel* category) const {
  return FirstNamed(GetColoringPagesOfCategory(category, false), name);
}

PagePtr PageIndex::GetRandomCleanColoringPage(ColoringPageCategoryType kind) const {
  // The sorted query is used because it turns All into every normal page; the plain one would give
  // nothing for it.
  const PageList pages = OnlyReleased(GetSortedColoringPagesOfCategory(kind));
  return pages.empty() ? nullptr : pages[Random::Range(0, static_cast<int>(pages.size()))];
}

PageList PageIndex::GetColoringPagesOfCategory(ColoringPageCategoryType kind) const {
  return Select(_pages, [kind](const ColoringPageModel& page) { return IsListedUnder(page, kind); });
}

PageList PageIndex::GetSortedColoringPagesOfCategory(ColoringPageCategoryType kind) const {
  PageList pages = GetColoringPagesOfCategory(kind == All ? NormalContent : kind);
  if (kind == OwnDesign || kind == Daily || kind == Saved) SortByStoredTime(pages, false);
  return pages;
}

PageList PageIndex::GetColoringPagesOfCategory(const CategoryModel* category, bool onlyVisibleColoringPages) const {
  if (!category) return {};
  // A normal category is told from its siblings by pointer, as they have the same kind. The others
  // go by kind, so that Popular and New can gather pages that belong elsewhere.
  PageList pages = category->IndexCatType == NormalContent
                       ? Select(_pages, [category](const ColoringPageModel& page) { return page.Category == category; })
                       : GetSortedColoringPagesOfCategory(category->IndexCatType);
  if (onlyVisibleColoringPages) pages = OnlyReleased(std::move(pages));
  return pages;
}

int PageIndex::CountColoringPagesInCategory(const CategoryModel& category, bool onlyVisibleColoringPages) const {
  return static_cast<int>(GetColoringPagesOfCategory(&category, onlyVisibleColoringPages).size());
}

// Goes by the visibility last applied, so it can differ from CountColoringPagesInCategory while a
// page's release time has passed but its tile has not been told.
int PageIndex::GetNumberOfColoringPagesInCategory(const CategoryModel* category, bool visiblePagesOnly) const {
  const PageList pages = GetColoringPagesOfCategory(category, false);
  return static_cast<int>(visiblePagesOnly ? ExcludeInVisiblePages(pages).size() : pages.size());
}

int PageIndex::GetNumberOfColoringPagesOfCategory(std::string_view categoryName, bool visiblePagesOnly) const {
  if (categoryName.empty()) return 0;
  return GetNumberOfColoringPagesInCategory(GetCategoryByName(categoryName), visiblePagesOnly);
}

PageList PageIndex::ExcludeInVisiblePages(PageList list) {
  std::erase_if(list, [](const PagePtr& page) { return !page->IsVisible(); });
  return list;
}

PageList PageIndex::ExcludeVisiblePages(PageList list) {
  std::erase_if(list, [](const PagePtr& page) { return page->IsVisible(); });
  return list;
}

PageList& PageIndex::SortByStoredTime(PageList& list, bool ascending) {
  std::ranges::stable_sort(
      list, [ascending](DateTime a, DateTime b) { return ascending ? a < b : b < a; }, &ColoringPageModel::ReleaseTime);
  return list;
}

float PageIndex::GetPercentageUserFinishedCategory(const CategoryModel& category) const {
  const int visible = GetNumberOfColoringPagesInCategory(&category, true);
  // Without a visible page there is nothing to divide by. Otherwise 3 finished pages of 12 visible
  // ones give 25.
  if (!RemoteSettings::Settings().showSavedThumbsInCategories || visible == 0) return 0;
  const auto finished = std::ranges::count_if(GetColoringPagesOfCategory(&category, true), [](const PagePtr& page) {
    return page->SavedColoringPageThumbnail != nullptr;
  });
  return 100.f * static_cast<float>(finished) / static_cast<float>(visible);
}

PagePtr PageIndex::AddColoringPageToIndex(std::string fileName, ColoringPageCategoryType kind,
                                          std::string_view categoryName, ColoringPageTypes type, bool insertAtTop) {
  // The result is ignored because it is null when the category already exists; the lookup below
  // finds it in both cases. For a special kind that has no category yet, the entry would get a
  // null category and not be listed under that kind.
  if (kind == NormalContent) CreateCategoryIfNotExists(categoryName, kind);
  if (kind == SingleList) CreateSpecialCategory(kind);
  CategoryModel* category = kind == NormalContent ? GetCategoryByName(categoryName) : GetCategoryByType(kind);
  if (type == ColoringPageTypes::None) type = ColoringPageTypes::CleanColoringPage;
  return *_pages.insert(insertAtTop ? _pages.begin() : _pages.end(),
                        std::make_shared<ColoringPageModel>(std::move(fileName), category, type));
}

void PageIndex::SetColoringPageToTopOfIndex(const PagePtr& coloringPage) {
  const auto found = std::ranges::find(_pages, coloringPage);
  if (found == _pages.end()) return;
  // Moves one entry and keeps the order of the rest: with C chosen, A B C becomes C A B.
  std::rotate(_pages.begin(), found, found + 1);
  _pages.front()->MoveToTopOfPage();
}

// The pointer is taken by value, since a reference into _pages would change under the erase. The
// tiles are moved out of the entry before the first is destroyed, so a change to UIInstances on
// the way can't disturb the loop.
void PageIndex::RemoveColoringPage(PagePtr coloringPage) {
  if (!coloringPage) return;
  for (const Handle<Node>& tile : std::exchange(coloringPage->UIInstances, {})) {
    if (tile) tile->Destroy();
  }
  std::erase(_pages, coloringPage);
}

void PageIndex::RemoveColoringPagesOfCategoryFromIndex(const CategoryModel* category) {
  // Without the null check, a null category would remove every entry that has no category.
  if (category) std::erase_if(_pages, [category](const PagePtr& page) { return page->Category == category; });
}

// The sheet is not added to the index. Its category is null until the EmptyPage category has been
// created.
PagePtr PageIndex::CreateNewClearEmptyColoringSheet() const {
  return std::make_shared<ColoringPageModel>(std::string(kBlankSheetName), GetCategoryByType(EmptyPage),
                                             ColoringPageTypes::CleanClearPage);
}

PagePtr PageIndex::CopyCleanColoringPageForSaving(const ColoringPageModel& coloringPage) const {
  // Only the name, category and type are handed to the copy, which is a separate entry outside the
  // index.
  auto copy =
      std::make_shared<ColoringPageModel>(coloringPage.Name, coloringPage.Category, coloringPage.ColoringPageType);
  copy->SetAutoVisibilityStatus();
  return copy;
}

CategoryModel* PageIndex::CreateCategoryIfNotExists(std::string_view name, ColoringPageCategoryType kind) {
  // Names are unique across all kinds, so a category of another kind with this name also gives
  // null.
  if (DoesCategoryByNameExists(name)) return nullptr;
  // Each category has its own allocation, so pointers to it stay valid when the list grows or is
  // reordered.
  return _categories.emplace_back(std::make_unique<CategoryModel>(std::string(name), kind)).get();
}

CategoryModel* PageIndex::CreateSpecialCategory(ColoringPageCategoryType kind) {
  if (CategoryModel* existing = GetCategoryByType(kind)) return existing;
  CategoryModel* category = CreateCategoryIfNotExists(SpecialCategoryName(kind), kind);
  // Both kinds are kept out of view by preference. The category is null here when another kind
  // already has the name.
  if (category && (kind == EmptyPage || kind == SingleList)) category->SetPreferredVisibility(false);
  SortSpecialCategories();
  return category;
}

void PageIndex::SortSpecialCategories() {
  // Sending each to the bottom in turn leaves the whole list in the wanted order. From X, Daily,
  // All with X normal, the steps give X All Daily, then All Daily X, then Daily X All.
  for (CategoryModel* category : InOverviewOrder(CategoriesIndex())) SetCategoryToBottomOfList(category);
}

void PageIndex::SetCategoryToIndexOfList(CategoryModel* category, int index) {
  const auto found = std::ranges::find(_categories, category, &std::unique_ptr<CategoryModel>::get);
  if (found == _categories.end()) return;
  // The owner is taken out first, as erasing it in place would destroy the category.
  auto moved = std::move(*found);
  _categories.erase(found);
  // The index counts places after the removal. For the bottom, a list of 5 passes 5, which is held
  // to the 4 that are left and so means the end.
  const auto place = _categories.insert(
      _categories.begin() + std::clamp(index, 0, static_cast<int>(_categories.size())), std::move(moved));

  if (!category->OverviewTile) return;
  // Not every category has a tile.
  const auto tilesAhead =
      std::count_if(_categories.begin(), place, [](const auto& other) { return other->OverviewTile.Get(); });
  // With four categories ahead of it, three of which have a tile, the tile goes to index 3.
  category->OverviewTile->SetSiblingIndex(static_cast<int>(tilesAhead));
}

void PageIndex::SetCategoryToBottomOfList(CategoryModel* category) {
  SetCategoryToIndexOfList(category, static_cast<int>(_categories.size()));
}

}  // namespace coloring
