/*
 * Builds the lists in OnStart and keeps them in step with the app afterwards. Pages come first,
 * then the categories and thumbnails chosen from them, the created mandalas, the overview tiles,
 * the saved drawings and the release checks. After that, control comes in through events: a return
 * to the app looks for new releases, a saved drawing scrolls its list to the top, and screen
 * changes drop thumbnails.
 */
#include "catalogue/init_coloringpage_index.h"

#include <algorithm>

#include "engine/core/application.h"
#include "foundation/helpers/velkors_device_info.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/day_tool.h"
#include "foundation/settings/settings_theme.h"
#include "foundation/storage/save_load.h"

namespace coloring {
namespace {

using enum ColoringPageCategoryType;

constexpr int kMinThumbnailSize = 350;
constexpr int kMaxThumbnailSize = 700;

// Someone who comes back sooner finds the lists as they were.
constexpr float kSecondsOnCanvasBeforeDroppingPanels = 3;

}  // namespace

// The callback reaches _ownWork, which is constructed after _browser, so the browser must not run
// it before this constructor is done.
InitColoringpageIndex::InitColoringpageIndex(Config config)
    : _myDesignIcon(std::move(config.myDesignIcon)),
      _betaShowColoringNameAsTitle(config.alwaysShowColoringPageFilename),
      _browser(std::move(config.lists), *this, [this] { LoadAndUpdateSavedColoringPagesToIndex(); }),
      _savedOrNew(std::move(config.savedOrNew), *this) {}

void InitColoringpageIndex::OnCreate() {
  // A screen 1080 wide gives 720, held to 700, and on a bad device 432. At 800 a bad device gets
  // 320, raised to 350.
  const float size = static_cast<float>(Screen::Width()) / (VelkorsDeviceInfo::IsBadDevice() ? 2.5f : 1.5f);
  _thumbnailSize = std::clamp(static_cast<int>(size), kMinThumbnailSize, kMaxThumbnailSize);
}

void InitColoringpageIndex::OnStart() {
  using Self = InitColoringpageIndex;
  SaveLoad::OnColoringSaved.Subscribe(this, &Self::OnColoringSaved);
  Navigator::OnAfterScreenChange.Subscribe(this, &Self::WindowManager_OnAfterScreenChange);
  RemoteSettings::OnRemoteSettingsRetrieved.Subscribe(this,
                                                      [this] { _arrangement.SetValuesAfterRemoteSettingsRetrieval(); });
  Navigator::OnBeforeScreenChange.Subscribe(this, &Self::WindowManager_OnBeforeScreenChange);
  Navigator::OnAfterScreenChangeAnimation.Subscribe(this, &Self::WindowManager_OnAfterScreenChangeAnimation);
  InitializeColoringPagesAtAppStart();
}

void InitColoringpageIndex::OnPause(bool isPaused) {
  // A return to the app before the build has finished is passed over, as the lists are not
  // complete yet.
  if (isPaused || !_isBuilt) return;
  DayTool::Instance()->SetCurrentDay();
  _releases.CheckForANewDailyPage();
  _releases.CheckAndSetAllBatchedColoringPages();
}

// The special categories take their thumbnails from the built-in and daily pages, so those are
// listed first. _isBuilt is set before the event goes out, so listeners find the catalogue ready.
void InitColoringpageIndex::InitializeColoringPagesAtAppStart() {
  CreateDataListOfBuiltInColoringPages();
  _releases.CreateDataListOfDailyPages();
  CreateAllSpecialCategories();
  _ownWork.LoadOwnCreatedMandalasIntoIndex();
  _browser.AddAllCategoriesToOverviewLayoutPanel();
  _releases.CheckAndSetAllBatchedColoringPages();
  _ownWork.LoadAndUpdateSavedColoringPagesToIndex();
  _releases.CheckForANewDailyPage();
  _releases.HideCategoryIfNoVisiblePagesPresent(GetCategoryByType(Daily));
  _links.SetThumbnailOfAllNormalCategoriesToFirstVisibleColoringPage(true);
  _links.SetLayoutOwnDesignCategoryThumb();
  _isBuilt = true;
  OnInitialisationFinished.Raise();
}

void InitColoringpageIndex::CreateDataListOfBuiltInColoringPages() {
  for (const auto& [page, category] : SettingsTheme::ColoringPagesInCategory()) {
    AddColoringPageToIndex(page, NormalContent, category, ColoringPageTypes::None, false);
  }
  _arrangement.PopulatePopularColoringPages();
  _arrangement.SortToRemoteSequences();
}

void InitColoringpageIndex::CreateAllSpecialCategories() {
  // A page is listed under Daily through its own category, so a list that is not empty means that
  // the category exists.
  if (const PageList daily = GetSortedColoringPagesOfCategory(Daily); !daily.empty()) {
    GetCategoryByType(Daily)->SetColoringPageAsThumbnail(daily.front());
  }

  CategoryModel* ownDesign = CreateSpecialCategory(OwnDesign);
  ownDesign->SetThumbnail(_myDesignIcon);
  ownDesign->EnableDeleteButton = true;

  // Popular is a mark on pages that belong to other categories, so its category is made only when
  // some page has the mark. OwnDesign is there even when it is empty.
  if (const PageList popular = GetSortedColoringPagesOfCategory(Popular); !popular.empty()) {
    CreateSpecialCategory(Popular)->SetColoringPageAsThumbnail(popular.front());
  }
  CreateSpecialCategory(EmptyPage);
}

void InitColoringpageIndex::OnColoringSaved() {
  // Saved drawings are sorted newest first, so the latest one stands at the top.
  CategoryBrowser::SetScrollRectToTop(GetCategoryByType(Saved)->CategoryContainer.Get());
}

void InitColoringpageIndex::WindowManager_OnBeforeScreenChange(ScreenType, ScreenType toScreen) {
  // Once the user has seen the pages, they stay where they are.
  if (toScreen == ScreenType::selectcoloringpage) RemoteSettings::OnRemoteSettingsRetrieved.Unsubscribe(this);
}

void InitColoringpageIndex::WindowManager_OnAfterScreenChange(ScreenType, ScreenType toScreen) {
  if (toScreen != ScreenType::canvas) return;
  PopupLayer::Get().ClosePopup(PopupType::SelectSavedOrNew);
  StartTask(RemoveAllThumbnails());
}

void InitColoringpageIndex::WindowManager_OnAfterScreenChangeAnimation(ScreenName, ScreenName toScreen) {
  if (toScreen == ScreenName::Index && Navigator::Get().CurrentScreenName() == ScreenName::Index) {
    RemoveThumbnailsOfCategory(GetCategoryByType(Saved));
  }
}

Task InitColoringpageIndex::RemoveAllThumbnails() {
  co_await Seconds(kSecondsOnCanvasBeforeDroppingPanels);
  co_await NextFrame();
  // Only the screen at this moment counts: someone who leaves after one second and is back after
  // two still loses the thumbnails at three.
  if (Navigator::Get().CurrentScreenName() != ScreenName::NormalColoring) co_return;
  for (CategoryModel* category : CategoriesIndex()) RemoveThumbnailsOfCategory(category);
  _savedOrNew.CleanSubSelectionContainer();
}

}  // namespace coloring
