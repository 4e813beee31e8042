#include "catalogue/own_work.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "catalogue/thumbnail_links.h"
#include "catalogue/views/category_browser.h"
#include "foundation/helpers/strings.h"
#include "foundation/io/corvell_io.h"
#include "foundation/ports/navigator.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/storage/save_load.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

using enum ColoringPageCategoryType;

constexpr char kDeletedSeparator = ';';

std::string BareName(std::string_view path) {
  return CorvellIO::RemovePathFromFilePath(CorvellIO::RemoveExtensionFromFilePath(path));
}

std::string DrawingName(std::string_view path) {
  constexpr std::string_view kShareSuffix = "_share";
  std::string name = BareName(path);
  if (name.ends_with(kShareSuffix)) name.resize(name.size() - kShareSuffix.size());
  return name;
}

std::vector<ListedFile> NewestFirst(std::vector<ListedFile> files) {
  std::ranges::stable_sort(files, std::greater(), &ListedFile::lastWriteTime);
  return files;
}

}  // namespace

void OwnWork::LoadAndUpdateSavedColoringPagesToIndex() {
  CategoryModel* saved = _index.CreateSpecialCategory(Saved);
  saved->SetPreferredVisibility(false);
  saved->EnableDeleteShareButton = true;

  const std::vector<ListedFile> files = NewestFirst(SaveLoad::Instance()->GETSavedDrawingFileNames());
  if (Navigator::Get().CurrentScreenName() == ScreenName::Gallery) _browser.ShowMyWorkEmptyText(files.empty());

  // A lookup for each file would make the start slow with a large gallery.
  std::unordered_set<std::string> listed;
  for (const PagePtr& drawing : _index.GetColoringPagesOfCategory(Saved)) listed.insert(drawing->Name);
  for (const ListedFile& file : files) {
    if (listed.insert(DrawingName(file.path)).second) AddSavedDrawing(file.path)->SetReleaseTime(file.lastWriteTime);
  }

  _links.RemoveAllSavedColoringPagesThumbnails();
  _links.ReplaceThumbnailsBySavedColoringPagesThumbnails();
}

PagePtr OwnWork::AddSavedColoringPageToIndex(std::string_view fullPath) {
  if (_index.GetColoringPageByName(DrawingName(fullPath), _index.GetCategoryByType(Saved))) return nullptr;
  return AddSavedDrawing(fullPath);
}

PagePtr OwnWork::AddSavedDrawing(std::string_view fullPath) {
  const ColoringPageTypes kind = SaveLoad::GetTypeOfSavedColoringPageByFolder(fullPath);
  return _index.AddColoringPageToIndex(DrawingName(fullPath), Saved, {}, kind, false);
}

void OwnWork::DeleteSavedDrawingFromGallery(PagePtr coloringPage) {
  if (!coloringPage) return;
  const std::string folder = SaveLoad::GetOriginalFolderBasedOnColoringType(coloringPage->ColoringPageType);
  SaveLoad::DeleteSavedColoringPage(folder + coloringPage->Name);
  _index.RemoveColoringPage(coloringPage);
  _links.RelinkPageOf(*coloringPage);
  _browser.tryEnableMyWorkEmptyText(true, 0);
}

void OwnWork::LoadOwnCreatedMandalasIntoIndex() {
  CategoryModel* category = _index.GetCategoryByType(OwnDesign);
  _index.RemoveColoringPagesOfCategoryFromIndex(category);
  _browser.RemoveThumbnailsOfCategory(category);
  for (const ListedFile& file : NewestFirst(SaveLoad::GetCreatedMandalaColoringpageFileNames())) {
    const std::string name = BareName(file.path);
    if (!IsColoringPageDeleted(name)) AddMandala(name, false)->SetReleaseTime(file.lastWriteTime);
  }
  _links.SetLayoutOwnDesignCategoryThumb();
}

PagePtr OwnWork::AddCreatedMandalaToIndex(std::string_view fullPath) {
  const std::string name = BareName(fullPath);
  if (_index.GetColoringPageByName(name, _index.GetCategoryByType(OwnDesign))) return nullptr;
  return AddMandala(name, true);
}

PagePtr OwnWork::AddMandala(std::string name, bool insertAtTop) {
  return _index.AddColoringPageToIndex(std::move(name), OwnDesign, {}, ColoringPageTypes::CleanLoadedMandala,
                                       insertAtTop);
}

void OwnWork::RemoveCreatedMandalaFromGallery(PagePtr coloringPage) {
  if (!coloringPage) return;
  AddColoringPageToDeletedItems(coloringPage->Name);
  _index.RemoveColoringPage(coloringPage);
  _links.SetLayoutOwnDesignCategoryThumb();
  if (!_index.GetCategoryByType(OwnDesign)->IsVisible()) _browser.GoToCategoryOverview();
}

void OwnWork::AddColoringPageToDeletedItems(std::string_view fileName) {
  std::string deleted = Preferences::Get().GetString(pref::kDeletedColoringPages);
  deleted += kDeletedSeparator;
  deleted += fileName;
  Preferences::Get().SetString(pref::kDeletedColoringPages, deleted);
}

bool OwnWork::IsColoringPageDeleted(std::string_view fileName) {
  const std::vector<std::string> deleted =
      Split(Preferences::Get().GetString(pref::kDeletedColoringPages), kDeletedSeparator);
  return !fileName.empty() && std::ranges::find(deleted, fileName) != deleted.end();
}

}  // namespace coloring
