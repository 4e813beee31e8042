/*
 * Keeps a category's tile in step with its model: the name follows the language, the picture
 * follows the category's change event. While the category has no sprite, the wait image stands in
 * and the sprite is requested through the category's thumbnail page.
 */
#include "catalogue/views/category_thumbnail.h"

#include "catalogue/init_coloringpage_index.h"
#include "catalogue/views/tile_content.h"
#include "engine/gfx/image.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"

namespace coloring {

void CategoryThumbnail::Initialize(CategoryModel& category) {
  // A tile given another category must stop listening to the old one. The language subscription
  // does not depend on the category, so it is made only the first time.
  if (_category) {
    _category->OnColoringPageCategoryChanged.Unsubscribe(this);
  } else {
    Localization::OnLanguageChanged.Subscribe(this, &CategoryThumbnail::ShowName);
  }
  _category = &category;
  category.OnColoringPageCategoryChanged.Subscribe(this, &CategoryThumbnail::SetThumbnail);
  GetNode().SetScale({1, 1});
  ShowName();
  SetThumbnail();
}

void CategoryThumbnail::OnEnable() {
  // The wait image may still be up although the category has a sprite by now; SetThumbnail then
  // has to run to swap them.
  const bool isWaiting = _config.waitImage && _config.waitImage->IsActiveSelf();
  if (_category && (!_category->Thumbnail() || isWaiting)) SetThumbnail();
}

void CategoryThumbnail::ShowName() { _config.textField->SetText(_category->GetTranslatedCategoryName()); }

void CategoryThumbnail::OpenCategory() { InitColoringpageIndex::Instance()->OpenCategory(_category); }

void CategoryThumbnail::SetThumbnail() {
  const Sprite& sprite = _category->Thumbnail();
  _config.thumbnail->SetSprite(CenterSquare(sprite));
  ShowWait(!sprite);
  if (!sprite) {
    GetThumbnailBatched();
  } else if (_config.waitImage) {
    _config.waitImage->Destroy();
  }
}

void CategoryThumbnail::GetThumbnailBatched() {
  if (!_category->ThumbColoringPage) return;
  _category->ThumbColoringPage->GetThumbnailBatched();
  // SetThumbnail and this method call each other. That ends here, because SetThumbnail asks again
  // only while there is no sprite.
  if (_category->Thumbnail()) SetThumbnail();
}

void CategoryThumbnail::ShowWait(bool wait) {
  _config.thumbnail->GetNode().SetActive(!wait);
  if (_config.waitImage) _config.waitImage->SetActive(wait);
}

}  // namespace coloring
