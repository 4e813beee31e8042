// Fills the popup that a page with saved drawings opens: a tile for a fresh start, then its drawings, newest first.
#pragma once

#include <functional>

#include "catalogue/model/page_index.h"

namespace coloring {

class ColoringPageThumbnail;
class ScrollView;

class SavedOrNewSelection {
 public:
  struct Config {
    Handle<ScrollView> scrollView;  // Its content takes the tiles.
    std::function<ColoringPageThumbnail&(Node& parent)> pageTileTemplate;
  };

  static constexpr float kMinTileSize = 275;
  static constexpr glm::vec2 kContainerPosition{15, 0};

  SavedOrNewSelection(Config config, PageIndex& index) : _config(std::move(config)), _index(index) {}

  void PopulateAndOpen(const PagePtr& coloringPage);

  void SetupSubSelectionContainer(const PagePtr& coloringPage);
  void CleanSubSelectionContainer();
  void AddColoringPageToSubSelectionContainer(const PagePtr& savedColoringPage);

 private:
  ColoringPageThumbnail& AddTile();

  Config _config;
  PageIndex& _index;
};

}  // namespace coloring
