// The tile of one page, saved drawing or created mandala. It follows its entry's changes, and a tap opens the entry or,
// for a page that has saved drawings, first offers those.
#pragma once

#include <string>

#include "engine/gfx/sprite.h"
#include "engine/scene/component.h"
#include "foundation/model/page_types.h"

namespace coloring {

class Image;
class Label;
enum class DataObjectChange;

class ColoringPageThumbnail : public Component {
 public:
  // All parts but the first two may be absent.
  struct Config {
    Handle<Image> thumbnail;
    Handle<Node> thumbImage;  // Holds the thumbnail; hidden while the tile waits.
    Handle<Node> waitImage;
    Handle<Node> newBadge;
    Handle<Node> titleObject;
    Handle<Label> titleText;
    Handle<Node> deleteShareButton;
    Handle<Node> deleteButtonForCreatedMandala;
    bool cropsDrawings = false;  // Shows only the middle of a saved drawing, as it always does for a page.
  };

  explicit ColoringPageThumbnail(Config config) : _config(std::move(config)) {}

  // Both destroy the parts that this entry has no use for.
  void Initialize(const PagePtr& coloringPage);
  void InitializeManual(const PagePtr& coloringPage, const Sprite& customThumbnail, bool forceCreateNewPage);

  // After a tap that opens the entry, taps are ignored until the tile is shown anew or ResetClick is called.
  void OnClick();
  void ResetClick();

  void BtnDeleteDrawing();
  void BtnDeleteCreatedMandala();
  void BtnShareDrawing();

  void ShowWait(bool wait);
  void ShowClick() { ShowWait(true); }
  void SetThumbnailToTopOfPage();

  // The place of the container's first child that is no category tile, or else of its last child.
  static int GetSibblingFirstNoneCategoryOfPanel(const Node& container);

 private:
  void OnEnable() override;

  void Link(const PagePtr& coloringPage);
  void HandleChange(DataObjectChange change);
  void ReloadPicture();
  void ShowPicture(const Sprite& sprite);
  void RefreshNewBadge();
  void RefreshDailyTitle();
  void ShowBetaTitle();
  void ShowTitle(const std::string& text);
  Task OpenColoringPage();

  Config _config;
  PagePtr _coloringPage;
  bool _userClickedAtThisColoringPage = false;
  bool _forceOpenCreateNewColoringPage = false;
};

}  // namespace coloring
