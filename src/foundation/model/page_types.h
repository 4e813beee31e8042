// The kinds of catalogue entries and of categories. Their names are sent to analytics.
#pragma once

#include <memory>
#include <string_view>

namespace coloring {

// "Clean" is a page that has not been saved yet, "Loaded" a saved drawing of it.
enum class ColoringPageTypes {
  None,
  CleanColoringPage,
  LoadedColoringPage,
  CleanClearPage,
  LoadedClearPage,
  CleanMysteryPage,
  LoadedMysteryPage,
  CleanCreatedMandala,
  CleanLoadedMandala,
  ColoredLoadedMandala,
};

enum class ColoringPageCategoryType {
  NormalContent,
  All,
  Popular,
  OwnDesign,
  Daily,
  New,
  Saved,
  EmptyPage,
  SingleList,
};

std::string_view NameOf(ColoringPageTypes kind);
std::string_view NameOf(ColoringPageCategoryType kind);

class CategoryModel;
class ColoringPageModel;

// An entry is shared by the catalogue, its tiles and the open drawing, and compared by identity.
using PagePtr = std::shared_ptr<ColoringPageModel>;

}  // namespace coloring
