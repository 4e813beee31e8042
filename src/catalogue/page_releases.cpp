#include "catalogue/page_releases.h"

#include "catalogue/model/release_rules.h"
#include "catalogue/views/category_browser.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/settings/settings_theme.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

using enum ColoringPageCategoryType;

constexpr std::string_view kStoredDateFormat = "yyyy-MM-dd";

DateTime BatchDateAfter(DateTime installTime, std::string_view page) {
  return BatchReleaseDate(page, SettingsTheme::ColoringPagesInBatch(),
                          SettingsTheme::DaysBeforeReleaseBatchOffColoringPages(), installTime);
}

}  // namespace

void PageReleases::CheckAndSetAllBatchedColoringPages() {
  const DateTime installTime = AppSettings::AppInstallDateTime();
  for (const PagePtr& page : _index.ColoringPagesIndex()) {
    const DateTime date = BatchDateAfter(installTime, page->Name);
    if (date != DateTime::MinValue()) page->SetReleaseTime(date);
  }

  CategoryModel* newPages = _index.GetCategoryByType(New);
  _browser.RemoveThumbnailsOfCategory(newPages);
  SetVisibilityOfTheNewCategory();
  if (newPages && _browser.CurrentCategory() == newPages) _browser.GoToCategoryOverview();
}

DateTime PageReleases::GetColoringPageBatchReleaseDate(std::string_view coloringPageName) {
  return BatchDateAfter(AppSettings::AppInstallDateTime(), coloringPageName);
}

void PageReleases::SetVisibilityOfTheNewCategory() {
  CategoryModel* category = _index.GetCategoryByType(New);
  if (!category) return;
  const PageList released = PageIndex::ExcludeInVisiblePages(_index.GetSortedColoringPagesOfCategory(New));
  if (!released.empty()) category->SetColoringPageAsThumbnail(released.front());
  category->SetPreferredVisibility(!released.empty());
}

void PageReleases::CreateDataListOfDailyPages() {
  if (SettingsTheme::DailyPages().empty()) return;
  _index.CreateSpecialCategory(Daily);
  for (const std::string& name : SettingsTheme::DailyPages()) {
    const PagePtr page = _index.AddColoringPageToIndex(name, Daily, {}, ColoringPageTypes::None, false);
    GetExistingReleaseDateDailyPage(page);
    page->SetAutoVisibilityStatus();
  }
}

void PageReleases::GetExistingReleaseDateDailyPage(const PagePtr& dailyPage) {
  if (!dailyPage || !dailyPage->Category || dailyPage->Category->IndexCatType != Daily) return;
  Preferences& preferences = Preferences::Get();
  const std::string key = pref::DailyDate(dailyPage->Name);
  if (!preferences.HasKey(key)) return;

  const std::optional<DateTime> stored = DateTime::ParseExact(preferences.GetString(key), kStoredDateFormat);
  if (!stored) preferences.SetString(key, GetCurrentDayStringCoded());
  dailyPage->SetReleaseTime(stored.value_or(GetCurrentDay()));
}

void PageReleases::CheckForANewDailyPage() {
  const PageList pages = _index.GetSortedColoringPagesOfCategory(Daily);
  if (!IsAnyReleasedAt(pages, GetCurrentDay())) ReleaseNextDailyPage(pages);
}

void PageReleases::ReleaseNextDailyPage(const PageList& dailyPages) {
  const PagePtr page = NextDailyPage(dailyPages);
  if (!page) return;
  Preferences::Get().SetString(pref::DailyDate(page->Name), GetCurrentDayStringCoded());
  // A time that is not midnight never counts as today's page, so a tester gets another at every resume.
  page->SetReleaseTime(AppSettings::IsRunningAsBeta() ? DateTime::Now() : GetCurrentDay());
  if (CategoryModel* category = _index.GetCategoryByType(Daily)) category->SetColoringPageAsThumbnail(page);
}

void PageReleases::HideCategoryIfNoVisiblePagesPresent(CategoryModel* category) {
  if (category && PageIndex::ExcludeVisiblePages(_index.GetColoringPagesOfCategory(category, false)).empty()) {
    category->SetPreferredVisibility(false);
  }
}

std::string PageReleases::GetCurrentDayStringCoded() { return GetCurrentDay().ToString(kStoredDateFormat); }

}  // namespace coloring
