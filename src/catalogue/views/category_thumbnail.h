// The tile of one category in the overview: its name and its thumbnail. A tap opens the category.
#pragma once

#include "engine/scene/component.h"

namespace coloring {

class CategoryModel;
class Image;
class Label;

class CategoryThumbnail : public Component {
 public:
  struct Config {
    Handle<Label> textField;
    Handle<Image> thumbnail;
    Handle<Node> waitImage;  // Optional; destroyed when the first thumbnail comes.
  };

  explicit CategoryThumbnail(Config config) : _config(std::move(config)) {}

  void Initialize(CategoryModel& category);
  void OpenCategory();

  void SetThumbnail();
  void GetThumbnailBatched();
  void ShowWait(bool wait);

 private:
  void OnEnable() override;
  void ShowName();

  Config _config;
  CategoryModel* _category = nullptr;
};

}  // namespace coloring
