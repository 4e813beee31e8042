// Where saved drawings lie in the data folder, and what their files are called.
//
// A drawing's base path is the folder of its kind followed by its name; each of its files is that plus a suffix.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/model/page_types.h"

namespace coloring::drawing_files {

inline constexpr std::string_view SubDirectoryBlank = "clear";
inline constexpr std::string_view SubDirectoryMystery = "mystery";
inline constexpr std::string_view SubDirectoryCreatedMandalaClean = "createdMandala";
inline constexpr std::string_view SubDirectoryCreatedMandalaColored = "coloredMandala";
inline constexpr std::string_view SubDirectoryCache = "cache";
inline constexpr std::string_view SubDirectoryStaging = "saving";

// In the order in which their folders are listed.
inline constexpr std::array kSavedKinds{ColoringPageTypes::LoadedClearPage, ColoringPageTypes::ColoredLoadedMandala,
                                        ColoringPageTypes::LoadedColoringPage, ColoringPageTypes::LoadedMysteryPage};

inline constexpr const char* kStamps = ".xml";
inline constexpr const char* kTexts = "_text.xml";
inline constexpr const char* kPaintRaw = "_clean.raw";
inline constexpr const char* kPaintPng = "_clean.png";
inline constexpr const char* kPictureRaw = "_share.raw";
inline constexpr const char* kPictureJpg = "_share.jpg";
inline constexpr const char* kColorIds = "_data.zip";
inline constexpr const char* kSavedThumbnailRaw = "_thumb_saved.raw";

// All that a save may write. The picture, by which a drawing is listed, comes last.
inline constexpr std::array kFileSet{kStamps,   kTexts,      kPaintRaw,  kPaintPng, kSavedThumbnailRaw,
                                     kColorIds, kPictureRaw, kPictureJpg};

// These are followed by any image extension. Thumbnails lie in the cache.
inline constexpr const char* kPaint = "_clean";
inline constexpr const char* kPicture = "_share";
inline constexpr const char* kLineArtThumbnail = "_thumb";
inline constexpr const char* kSavedThumbnail = "_thumb_saved";

// In the order in which they are tried.
inline constexpr std::array kImageExtensions{".raw", ".jpg", ".png"};

// Empty, or ending in "/".
std::string FolderOf(ColoringPageTypes kind);
std::string BasePath(const ColoringPageModel& page);
std::string PathOf(std::string_view basePath, std::string_view suffix);

// The cache is flat: any folder in the name is dropped.
std::string InCache(std::string_view name);

// Only the folder decides; a page may well be called "nuclear".
ColoringPageTypes SavedKindOf(std::string_view path);

// The kind that a page gets with its first save.
ColoringPageTypes KindOnceSaved(ColoringPageTypes kind);

// The name of the page that a saved drawing was coloured from. Knows the stamps of earlier versions too.
std::string WithoutTimestamp(std::string_view name);

}  // namespace coloring::drawing_files
