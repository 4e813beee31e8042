// The catalogue: everything the user can open from the index. It builds its lists in the first frame and keeps them for
// the run. The lists and their queries are PageIndex's; each other duty has a collaborator, whose header says more.
#pragma once

#include <string_view>

#include "catalogue/model/page_index.h"
#include "catalogue/own_work.h"
#include "catalogue/page_releases.h"
#include "catalogue/remote_arrangement.h"
#include "catalogue/thumbnail_links.h"
#include "catalogue/views/category_browser.h"
#include "catalogue/views/saved_or_new_selection.h"
#include "engine/scene/singleton.h"
#include "foundation/ports/navigator.h"

namespace coloring {

// Joins the lists of PageIndex with collaborators that fill, show and rearrange them. Those get a
// reference to this object, so they work on the same entries and categories, and many public
// methods here just pass the call on to one of them. The handlers for the app's events are private
// and are subscribed in OnStart.
class InitColoringpageIndex final : public Singleton<InitColoringpageIndex>, public PageIndex {
 public:
  struct Config {
    CategoryBrowser::Config lists;
    SavedOrNewSelection::Config savedOrNew;
    Sprite myDesignIcon;
    bool alwaysShowColoringPageFilename = false;  // In beta builds.
  };

  explicit InitColoringpageIndex(Config config);

  // Raised at the end of the build, once the lists are filled and OnPause may act on them.
  Event<> OnInitialisationFinished;

  // The entry that was last opened from a tile, or picked for sharing.
  PagePtr CurrentActiveThumbnail;

  // Settled in OnCreate; before that it gives the 300 that the field starts with.
  int ThumbnailSize() const override { return _thumbnailSize; }
  bool BetaShowColoringNameAsTitle() const { return _betaShowColoringNameAsTitle; }

  // ---- Browsing

  CategoryModel* CurrentCategory() const { return _browser.CurrentCategory(); }
  bool IsCategoryOpen() const { return CurrentCategory() != nullptr; }
  void OpenCategory(CategoryModel* category) { _browser.OpenCategory(category); }
  void GoToCategoryOverview() { _browser.GoToCategoryOverview(); }
  void PressBackButton() { _browser.PressBackButton(); }
  // The cleanup here uses it too: for the saved drawings on a return to the index, and for every
  // category some seconds after the canvas opens.
  void RemoveThumbnailsOfCategory(CategoryModel* category) { _browser.RemoveThumbnailsOfCategory(category); }
  void PopulateAndOpenPopupSavedOrNewColoringPagesSelection(const PagePtr& coloringPage) {
    _savedOrNew.PopulateAndOpen(coloringPage);
  }

  // ---- The user's work

  void LoadAndUpdateSavedColoringPagesToIndex() { _ownWork.LoadAndUpdateSavedColoringPagesToIndex(); }
  PagePtr AddSavedColoringPageToIndex(std::string_view fullPath) override {
    return _ownWork.AddSavedColoringPageToIndex(fullPath);
  }
  void DeleteSavedDrawingFromGallery(const PagePtr& coloringPage) override {
    _ownWork.DeleteSavedDrawingFromGallery(coloringPage);
  }
  PagePtr AddCreatedMandalaToIndex(std::string_view fullPath) override {
    return _ownWork.AddCreatedMandalaToIndex(fullPath);
  }
  void RemoveCreatedMandalaFromGallery(const PagePtr& coloringPage) {
    _ownWork.RemoveCreatedMandalaFromGallery(coloringPage);
  }

  // ---- Thumbnails

  void SetSavedColoringPageAsThumbnail(const PagePtr& savedColoringPage) override {
    _links.SetSavedColoringPageAsThumbnail(savedColoringPage);
  }
  void SetLayoutOwnDesignCategoryThumb(const PagePtr& coloringPage = nullptr) {
    _links.SetLayoutOwnDesignCategoryThumb(coloringPage);
  }
  void SetAndUpdateThumbnailOfCategoryToFirstColorpageInCategory(ColoringPageCategoryType kind) {
    _links.SetAndUpdateThumbnailOfCategoryToFirstColorpageInCategory(kind);
  }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool isPaused) override;

  // Called from OnStart. Its steps build on the results of earlier ones, so they can't be
  // reordered freely.
  void InitializeColoringPagesAtAppStart();
  void CreateDataListOfBuiltInColoringPages();
  void CreateAllSpecialCategories();

  void OnColoringSaved();
  void WindowManager_OnBeforeScreenChange(ScreenType fromScreen, ScreenType toScreen);
  void WindowManager_OnAfterScreenChange(ScreenType fromScreen, ScreenType toScreen);
  void WindowManager_OnAfterScreenChangeAnimation(ScreenName fromScreen, ScreenName toScreen);
  // Runs on after the call returns, and looks at the current screen only when its wait is over.
  Task RemoveAllThumbnails();

  Sprite _myDesignIcon;
  bool _betaShowColoringNameAsTitle;
  int _thumbnailSize = 300;
  // Keeps a return to the app from running release checks on lists that are not filled yet.
  bool _isBuilt = false;

  // Members are constructed in the order of declaration. _releases refers to _browser, _ownWork to
  // _links and _browser, and _arrangement to _links, _releases and _ownWork, so each stands below
  // what it is given. Moving one up would hand it an object that is not constructed yet.
  CategoryBrowser _browser;
  SavedOrNewSelection _savedOrNew;
  ThumbnailLinks _links{*this};
  PageReleases _releases{*this, _browser};
  OwnWork _ownWork{*this, _links, _browser};
  RemoteArrangement _arrangement{*this, _links, _releases, _ownWork};
};

}  // namespace coloring
