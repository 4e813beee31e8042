/*
 * Maps the kind of a page to its folder and file names, and a saved path back to a kind. The two
 * ways are not exact inverses: a path in either mandala folder reads back as a coloured mandala,
 * and any folder not known here as a coloring page.
 */
#include "foundation/storage/drawing_files.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/model/coloring_page_model.h"

namespace coloring::drawing_files {

using enum ColoringPageTypes;

std::string FolderOf(ColoringPageTypes kind) {
  const auto folder = [](std::string_view name) { return fmt::format("{}/", name); };
  switch (kind) {
    case CleanClearPage:
    case LoadedClearPage:
      return folder(SubDirectoryBlank);
    case LoadedMysteryPage:
      return folder(SubDirectoryMystery);
    case CleanCreatedMandala:
    case CleanLoadedMandala:
      return folder(SubDirectoryCreatedMandalaClean);
    case ColoredLoadedMandala:
      return folder(SubDirectoryCreatedMandalaColored);
    // Ordinary coloring pages have no folder of their own. A CleanMysteryPage ends here too; it
    // has the mystery folder only as the kind that KindOnceSaved gives it.
    default:
      return {};
  }
}

std::string BasePath(const ColoringPageModel& page) { return FolderOf(page.ColoringPageType) + page.Name; }

std::string PathOf(std::string_view basePath, std::string_view suffix) {
  const std::string path = fmt::format("{}{}", basePath, suffix);
  // Only this one suffix leads to the cache: "coloredMandala/a" becomes "cache/a_thumb_saved.raw".
  return suffix == kSavedThumbnailRaw ? InCache(path) : path;
}

std::string InCache(std::string_view name) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  return fmt::format("{}/{}", SubDirectoryCache, name.substr(name.rfind('/') + 1));
}

ColoringPageTypes SavedKindOf(std::string_view path) {
  const std::size_t lastSlash = path.rfind('/');
  if (lastSlash == std::string_view::npos) return LoadedColoringPage;

  std::string_view folder = path.substr(0, lastSlash);
  // Leaves the innermost folder: "data/mystery" becomes "mystery".
  folder.remove_prefix(folder.rfind('/') + 1);
  if (folder == SubDirectoryMystery) return LoadedMysteryPage;
  if (folder == SubDirectoryBlank) return LoadedClearPage;
  const bool isMandala = folder == SubDirectoryCreatedMandalaColored || folder == SubDirectoryCreatedMandalaClean;
  return isMandala ? ColoredLoadedMandala : LoadedColoringPage;
}

// A kind that is saved already comes back unchanged, so a second call does no harm.
ColoringPageTypes KindOnceSaved(ColoringPageTypes kind) {
  switch (kind) {
    case CleanColoringPage:
      return LoadedColoringPage;
    case CleanClearPage:
      return LoadedClearPage;
    case CleanMysteryPage:
      return LoadedMysteryPage;
    case CleanCreatedMandala:
    case CleanLoadedMandala:
      return ColoredLoadedMandala;
    default:
      return kind;
  }
}

std::string WithoutTimestamp(std::string_view name) {
  // In a stamp pattern 0 stands for any digit, and any other character for itself.
  const auto fits = [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; };
  // The longest goes first, because the shorter ones also match inside it: "cat_20_09_10_12_30_05"
  // becomes "cat", where the second pattern would leave "cat_". The cut is made by length from the
  // end, so the stamp has to close the name.
  for (const std::string_view stamp : {"_00_00_00_00_00_00", "00_00_00_00_00_00", "00_00_00_00_00"}) {
    if (std::search(name.begin(), name.end(), stamp.begin(), stamp.end(), fits) == name.end()) continue;
    return std::string(name.substr(0, name.size() - stamp.size()));
  }
  return std::string(name);
}

}  // namespace coloring::drawing_files
