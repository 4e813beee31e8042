/*
 * Holds the state of one catalogue entry: its kind, release time, visibility and thumbnail. The
 * kind, category and release time decide whether it is shown, and the result is cached and pushed
 * to the linked tiles. Changes of release time or thumbnail are raised as events, while loading
 * thumbnails is left to SaveLoad.
 */
#include "foundation/model/coloring_page_model.h"

#include "engine/scene/node.h"
#include "foundation/model/category_model.h"
#include "foundation/ports/page_catalogue.h"
#include "foundation/storage/save_load.h"

namespace coloring {

using enum ColoringPageTypes;
using enum ColoringPageCategoryType;

ColoringPageModel::ColoringPageModel(std::string name, CategoryModel* category, ColoringPageTypes kind)
    : Name(std::move(name)), Category(category), ColoringPageType(kind) {}

bool ColoringPageModel::IsClearColoringPage() const {
  return ColoringPageType == CleanClearPage || ColoringPageType == LoadedClearPage;
}

bool ColoringPageModel::IsMysteryDrawing() const {
  return ColoringPageType == CleanMysteryPage || ColoringPageType == LoadedMysteryPage;
}

bool ColoringPageModel::IsSavedDrawing() const {
  return ColoringPageType == LoadedColoringPage || ColoringPageType == LoadedClearPage ||
         ColoringPageType == LoadedMysteryPage || ColoringPageType == ColoredLoadedMandala;
}

bool ColoringPageModel::IsCreatedMandala() const {
  return ColoringPageType == CleanCreatedMandala || ColoringPageType == CleanLoadedMandala ||
         ColoringPageType == ColoredLoadedMandala;
}

bool ColoringPageModel::IsInCategory(ColoringPageCategoryType kind) const {
  // An entry without a category is in none of them.
  return Category && Category->IndexCatType == kind;
}

void ColoringPageModel::SetReleaseTime(DateTime time) {
  _releaseTime = time;
  // Comes before the event, so that listeners already find the new visibility.
  SetAutoVisibilityStatus();
  OnColoringPageDataChanged.Raise(DataObjectChange::UI);
}

bool ColoringPageModel::IsNew() const {
  if (IsInCategory(Saved) || IsInCategory(OwnDesign) || _releaseTime == DateTime::MinValue()) return false;
  const int days = IsInCategory(Daily) ? DAILY_PAGES_NEW_FOR_X_DAYS : PAGES_NEW_FOR_X_DAYS;
  // Has no upper bound: a release time still to come counts as new too, though
  // GetAutoVisiblityStatus keeps such an entry hidden.
  return _releaseTime >= DateTime::Now().AddDays(-days);
}

// Saved drawings and created mandalas ignore the date. For the rest, a missing date hides an entry
// only in Daily and New, where a date is needed; a given date hides it until that moment.
bool ColoringPageModel::GetAutoVisiblityStatus() const {
  if (IsSavedDrawing() || IsCreatedMandala()) return true;
  if (_releaseTime == DateTime::MinValue()) return !IsInCategory(Daily) && !IsInCategory(New);
  return _releaseTime <= DateTime::Now();
}

void ColoringPageModel::SetAutoVisibilityStatus() {
  // A snapshot: an entry whose release time passes stays hidden until this runs again.
  _isVisible = GetAutoVisiblityStatus();
  // Handles whose tile is gone compare equal to null and are dropped here.
  std::erase(UIInstances, nullptr);
  // A copy, since a tile that comes to life may link itself.
  for (const auto tiles = UIInstances; const Handle<Node>& tile : tiles) {
    // Checked again, because switching one tile may destroy another.
    if (tile) tile->SetActive(_isVisible);
  }
}

void ColoringPageModel::AddLinkedUIInstance(Node& tile) {
  // Linked first, so that the update also reaches the new tile.
  UIInstances.emplace_back(tile);
  SetAutoVisibilityStatus();
}

void ColoringPageModel::MoveToTopOfPage() const { OnColoringPageDataChanged.Raise(DataObjectChange::MoveToTopOfPage); }

void ColoringPageModel::SetThumbnail(Sprite thumbnail) {
  _thumbnail = std::move(thumbnail);
  OnColoringPageDataChanged.Raise(DataObjectChange::Update);
}

// Keeps the sprite while any linked tile is alive, so a tile must be gone before this has an
// effect.
void ColoringPageModel::ReleaseThumbnail() {
  std::erase(UIInstances, nullptr);
  if (UIInstances.empty()) _thumbnail = {};
}

// May return an empty sprite, as the load is only requested here. New entries ask for priority.
const Sprite& ColoringPageModel::GetThumbnailBatched() {
  if (!_thumbnail) LoadThumbnailBatched(IsNew());
  return _thumbnail;
}

void ColoringPageModel::LoadThumbnailBatched(bool priority) {
  // shared_from_this needs the entry to be owned by a shared_ptr.
  SaveLoad::Instance()->LoadThumbmailInBatch(shared_from_this(), priority);
}

// With reload, a thumbnail already held is passed over. The loaded sprite is returned without
// being stored here.
Sprite ColoringPageModel::GetThumbnailImmediately(bool reload) {
  if (_thumbnail && !reload) return _thumbnail;
  return SaveLoad::Instance()->LoadThumbnail(shared_from_this(), PageCatalogue::Get().ThumbnailSize(), reload);
}

}  // namespace coloring
