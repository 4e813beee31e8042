// One category of the catalogue.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/gfx/sprite.h"
#include "foundation/model/page_types.h"

namespace coloring {

class Node;

class CategoryModel {
 public:
  CategoryModel(std::string name, ColoringPageCategoryType kind, Sprite thumbnail = {});
  CategoryModel(const CategoryModel&) = delete;
  CategoryModel& operator=(const CategoryModel&) = delete;

  // Whenever the thumbnail is set.
  Event<> OnColoringPageCategoryChanged;

  std::string Name;
  ColoringPageCategoryType IndexCatType;
  Handle<Node> OverviewTile;
  Handle<Node> CategoryContainer;  // Its page panel, while it has one.
  bool EnableDeleteShareButton = false;
  bool EnableDeleteButton = false;
  PagePtr ThumbColoringPage;  // The entry last chosen as its thumbnail, while saved drawings may be thumbnails.

  std::string GetTranslatedCategoryName() const;

  // Whatever is preferred, it stays hidden while it has no visible entry or a remote key switches it off.
  bool IsVisible() const { return _isVisible; }
  void SetPreferredVisibility(bool enabled);
  bool AutoVisiblityStatus() const;

  const Sprite& Thumbnail() const { return _thumbnail; }
  void SetThumbnail(Sprite thumbnail);

  // Shows the entry's line art; or the user's drawing of it, once every page of the category has been coloured.
  void SetColoringPageAsThumbnail(const PagePtr& coloringPage);
  void UpdateOriginalCategoryThumbIfCategoryFinished();

 private:
  bool IsFinished() const;

  Sprite _thumbnail;
  bool _isVisible = true;
};

}  // namespace coloring
