#include "catalogue/remote_arrangement.h"

#include <algorithm>

#include "catalogue/model/ordering_rules.h"
#include "catalogue/own_work.h"
#include "catalogue/page_releases.h"
#include "catalogue/thumbnail_links.h"
#include "engine/core/log.h"
#include "foundation/ports/navigator.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/settings_theme.h"

namespace coloring {

using enum ColoringPageCategoryType;

std::span<const std::string> RemoteArrangement::GetActivePopularPages() {
  return PopularPagesOf(SettingsTheme::PopularColoringPages(), RemoteSettings::Settings().popularCategory_scenario);
}

void RemoteArrangement::PopulatePopularColoringPages() {
  const std::span<const std::string> popular = GetActivePopularPages();
  for (const PagePtr& page : _index.ColoringPagesIndex()) {
    page->PopularPage = std::ranges::find(popular, page->Name) != popular.end();
  }
}

void RemoteArrangement::SortToRemoteSequences() {
  SortAllCategoriesToSpecifiedSequence(RemoteSettings::Settings().categorySequenceScenario);
  SortColoringPagesToSpecifiedSequence(RemoteSettings::Settings().coloringPagesInCatetorySequenceScenario);
}

void RemoteArrangement::SortAllCategoriesToSpecifiedSequence(std::int64_t sequence) {
  if (const auto* names = FindSequence(SettingsTheme::CategorySequenceScenarios(), sequence)) {
    for (int position = 0; const std::string& name : *names) {
      if (CategoryModel* category = _index.GetCategoryByName(name)) {
        _index.SetCategoryToIndexOfList(category, position++);
      } else {
        Log::Warning("CATEGORY SORTING NAME NOT FOUND BY NAME: -{}- ", name);
      }
    }
  }
  _index.SortSpecialCategories();
}

void RemoteArrangement::SortColoringPagesToSpecifiedSequence(std::int64_t sequence) {
  const auto* leaders = FindSequence(SettingsTheme::ColoringPageSequenceScenarios(), sequence);
  if (!leaders) return;
  std::for_each(leaders->rbegin(), leaders->rend(), [this](const PageInCategory& row) {
    _index.SetColoringPageToTopOfIndex(_index.GetColoringPageByName(row.page, _index.GetCategoryByName(row.category)));
  });
  _links.SetThumbnailOfAllNormalCategoriesToFirstVisibleColoringPage(false);
}

void RemoteArrangement::SetValuesAfterRemoteSettingsRetrieval() {
  if (Navigator::Get().CurrentScreenName() == ScreenName::ColoringSelector) return;
  if (!RemoteSettings::Settings().showSavedThumbsInCategories) ShowLineArtOnly();
  ApplyCategorySwitches();
  _releases.SetVisibilityOfTheNewCategory();

  PopulatePopularColoringPages();
  const PageList popularPages = _index.GetSortedColoringPagesOfCategory(Popular);
  if (CategoryModel* popular = _index.GetCategoryByType(Popular); popular && !popularPages.empty()) {
    popular->SetColoringPageAsThumbnail(popularPages.front());
  }
  SortToRemoteSequences();
}

void RemoteArrangement::ShowLineArtOnly() {
  PageList showingADrawing = _index.ColoringPagesIndex();
  std::erase_if(showingADrawing,
                [](const PagePtr& page) { return !page->SavedColoringPageThumbnail || !page->Thumbnail(); });
  _links.RemoveAllSavedColoringPagesThumbnails();
  for (const PagePtr& page : showingADrawing) page->GetThumbnailImmediately(true);

  _links.SetThumbnailOfAllNormalCategoriesToFirstVisibleColoringPage(true);
  _links.SetLayoutOwnDesignCategoryThumb();
  _ownWork.LoadOwnCreatedMandalasIntoIndex();
}

void RemoteArrangement::ApplyCategorySwitches() {
  const auto apply = [this](ColoringPageCategoryType kind, bool isDisabled) {
    CategoryModel* category = _index.GetCategoryByType(kind);
    if (category && (kind != New || category->IsVisible())) category->SetPreferredVisibility(!isDisabled);
  };
  const RemoteDefinitions& remote = RemoteSettings::Settings();
  apply(Popular, remote.disable_PopularCategory);
  apply(Daily, remote.disable_DailyPagesCategory);
  apply(All, remote.disable_AllCategory);
  apply(New, remote.disable_NewCategory);
}

}  // namespace coloring
