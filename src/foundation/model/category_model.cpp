/*
 * Keeps a category's name, visibility and thumbnail in step with the catalogue and the remote
 * settings. Visibility is worked out when it is set and passed on to the overview tile; every
 * change of thumbnail goes through SetThumbnail, which tells the listeners.
 */
#include "foundation/model/category_model.h"

#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/ports/page_catalogue.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/storage/save_load.h"

namespace coloring {
namespace {

// The comparison is strict: exactly 99.8 is not finished yet.
constexpr float kFinishedAbovePercent = 99.8f;

}  // namespace

CategoryModel::CategoryModel(std::string name, ColoringPageCategoryType kind, Sprite thumbnail)
    : Name(std::move(name)), IndexCatType(kind), _thumbnail(std::move(thumbnail)) {}

std::string CategoryModel::GetTranslatedCategoryName() const {
  // Tries the bare name first, then the prefixed term, as in "SpecialCategory.Daily" for "Daily".
  // With neither translated, the name itself is shown.
  for (const std::string& term : {Name, "SpecialCategory." + Name}) {
    if (std::optional<std::string> translation = Localization::Translate(term)) return *translation;
  }
  return Name;
}

void CategoryModel::SetPreferredVisibility(bool enabled) {
  // The preference itself is not kept. After a change in the catalogue or the remote settings,
  // this has to be called again for it to show.
  _isVisible = enabled && AutoVisiblityStatus();
  if (OverviewTile) OverviewTile->SetActive(_isVisible);
}

bool CategoryModel::AutoVisiblityStatus() const {
  if (PageCatalogue::Get().CountColoringPagesInCategory(*this, true) == 0) return false;
  const RemoteDefinitions& remote = RemoteSettings::Settings();
  switch (IndexCatType) {
    case ColoringPageCategoryType::Daily:
      return !remote.disable_DailyPagesCategory;
    case ColoringPageCategoryType::New:
      return !remote.disable_NewCategory;
    case ColoringPageCategoryType::Popular:
      return !remote.disable_PopularCategory;
    default:
      return true;
  }
}

void CategoryModel::SetThumbnail(Sprite thumbnail) {
  _thumbnail = std::move(thumbnail);
  OnColoringPageCategoryChanged.Raise();
}

void CategoryModel::SetColoringPageAsThumbnail(const PagePtr& coloringPage) {
  if (!coloringPage) return;
  const bool showsDrawings = RemoteSettings::Settings().showSavedThumbsInCategories;
  // Remembered even before the category is finished, so that
  // UpdateOriginalCategoryThumbIfCategoryFinished can later swap in the drawing. With the setting
  // off, an earlier choice stays as it is.
  if (showsDrawings) ThumbColoringPage = coloringPage;
  SetThumbnail(SaveLoad::Instance()->LoadThumbnailCategory(coloringPage, PageCatalogue::Get().ThumbnailSize(),
                                                           showsDrawings && IsFinished()));
}

// Does nothing until an entry has been remembered in ThumbColoringPage.
void CategoryModel::UpdateOriginalCategoryThumbIfCategoryFinished() {
  // The page's own tile may never have been shown, in which case its thumbnail has yet to be loaded.
  if (ThumbColoringPage && IsFinished()) SetThumbnail(ThumbColoringPage->GetThumbnailImmediately());
}

bool CategoryModel::IsFinished() const {
  return PageCatalogue::Get().GetPercentageUserFinishedCategory(*this) > kFinishedAbovePercent;
}

}  // namespace coloring
