// One catalogue entry: a built-in page, a saved drawing or a created mandala. Always held by a PagePtr.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/gfx/sprite.h"
#include "foundation/helpers/date_time.h"
#include "foundation/model/page_types.h"

namespace coloring {

class Node;

enum class DataObjectChange { UI, Update, MoveToTopOfPage };

class ColoringPageModel : public std::enable_shared_from_this<ColoringPageModel> {
 public:
  static constexpr int PAGES_NEW_FOR_X_DAYS = 5;
  static constexpr int DAILY_PAGES_NEW_FOR_X_DAYS = 1;

  ColoringPageModel(std::string name, CategoryModel* category, ColoringPageTypes kind);

  Event<DataObjectChange> OnColoringPageDataChanged;

  std::string Name;                    // Without folder and extension.
  PagePtr SavedColoringPageThumbnail;  // Of a page: its newest saved drawing.
  CategoryModel* Category;             // The catalogue keeps its categories for the whole run.
  ColoringPageTypes ColoringPageType;
  std::vector<Handle<Node>> UIInstances;  // The tiles that show it, of which some may be gone.
  bool PopularPage = false;

  // ---- Kind

  bool IsClearColoringPage() const;
  bool IsMysteryDrawing() const;
  bool IsSavedDrawing() const;
  bool IsCreatedMandala() const;
  bool IsNormalColoringPage() const { return !IsClearColoringPage(); }

  // ---- Release. The minimum date means that it has no release time.

  DateTime ReleaseTime() const { return _releaseTime; }
  void SetReleaseTime(DateTime time);
  bool IsNew() const;

  // What the release time says now, and what it said when it was last applied to the tiles.
  bool GetAutoVisiblityStatus() const;
  bool IsVisible() const { return _isVisible; }
  void SetAutoVisibilityStatus();

  // ---- Tiles

  void AddLinkedUIInstance(Node& tile);
  void MoveToTopOfPage() const;

  // ---- Thumbnail, empty until it is loaded

  const Sprite& Thumbnail() const { return _thumbnail; }
  void SetThumbnail(Sprite thumbnail);

  // Frees its memory, unless a tile shows it. The next tile loads it again.
  void ReleaseThumbnail();

  // Queues the thumbnail if there is none; the Update change says when it has come.
  const Sprite& GetThumbnailBatched();
  void LoadThumbnailBatched(bool priority);
  Sprite GetThumbnailImmediately(bool reload = false);

 private:
  bool IsInCategory(ColoringPageCategoryType kind) const;

  Sprite _thumbnail;
  bool _isVisible = true;
  DateTime _releaseTime = DateTime::MinValue();
};

}  // namespace coloring
