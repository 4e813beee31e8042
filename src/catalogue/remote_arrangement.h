// Lets the remote keys shape the index: which pages are popular, the order of categories and pages, and which of the
// special categories are shown.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "catalogue/model/page_index.h"

namespace coloring {

class OwnWork;
class PageReleases;
class ThumbnailLinks;

class RemoteArrangement {
 public:
  RemoteArrangement(PageIndex& index, ThumbnailLinks& links, PageReleases& releases, OwnWork& ownWork)
      : _index(index), _links(links), _releases(releases), _ownWork(ownWork) {}

  static std::span<const std::string> GetActivePopularPages();
  void PopulatePopularColoringPages();

  // Both of the following, by the scenarios that are set now.
  void SortToRemoteSequences();
  void SortAllCategoriesToSpecifiedSequence(std::int64_t sequence);
  void SortColoringPagesToSpecifiedSequence(std::int64_t sequence);

  // Applies everything again, unless the user is looking at the pages.
  void SetValuesAfterRemoteSettingsRetrieval();

 private:
  void ShowLineArtOnly();
  void ApplyCategorySwitches();

  PageIndex& _index;
  ThumbnailLinks& _links;
  PageReleases& _releases;
  OwnWork& _ownWork;
};

}  // namespace coloring
