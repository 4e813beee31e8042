// The user's own work in the catalogue: saved drawings and created mandalas, listed from their files, added as they are
// saved and removed as they are deleted.
#pragma once

#include <string_view>

#include "catalogue/model/page_index.h"

namespace coloring {

class CategoryBrowser;
class ThumbnailLinks;

class OwnWork {
 public:
  OwnWork(PageIndex& index, ThumbnailLinks& links, CategoryBrowser& browser)
      : _index(index), _links(links), _browser(browser) {}

  // ---- Saved drawings

  // Adds those that are missing, and links the pages anew.
  void LoadAndUpdateSavedColoringPagesToIndex();
  PagePtr AddSavedColoringPageToIndex(std::string_view fullPath);
  void DeleteSavedDrawingFromGallery(PagePtr coloringPage);

  // ---- Created mandalas. A deleted one keeps its file, which the drawings made of it still need.

  // Replaces their entries.
  void LoadOwnCreatedMandalasIntoIndex();
  PagePtr AddCreatedMandalaToIndex(std::string_view fullPath);
  void RemoveCreatedMandalaFromGallery(PagePtr coloringPage);
  static void AddColoringPageToDeletedItems(std::string_view fileName);
  static bool IsColoringPageDeleted(std::string_view fileName);

 private:
  PagePtr AddSavedDrawing(std::string_view fullPath);
  PagePtr AddMandala(std::string name, bool insertAtTop);

  PageIndex& _index;
  ThumbnailLinks& _links;
  CategoryBrowser& _browser;
};

}  // namespace coloring
