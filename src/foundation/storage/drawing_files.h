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

// In the order in which their folders are listed.
inline constexpr std::array kSavedKinds{ColoringPageTypes::LoadedClearPage, ColoringPageTypes::ColoredLoadedMandala,
                                        ColoringPageTypes::LoadedColoringPage, ColoringPageTypes::LoadedMysteryPage};

inline constexpr const char* kStamps = ".xml";
inline constexpr const char* kTexts = "_text.xml";
inline constexpr const char* kPaintRaw = "_clean.raw";
inline constexpr const char* kPaintPng = "_clean.png";
inline constexpr const char* kPicture = "_share";  // Followed by any image extension.
inline constexpr const char* kPictureRaw = "_share.raw";
inline constexpr const char* kPictureJpg = "_share.jpg";
inline constexpr const char* kColorIds = "_data.zip";

// These two follow the name in the cache, and are followed by an image extension.
inline constexpr const char* kLineArtThumbnail = "_thumb";
inline constexpr const char* kSavedThumbnail = "_thumb_saved";

// Empty, or ending in "/".
std::string FolderOf(ColoringPageTypes kind);
std::string BasePath(const ColoringPageModel& page);

// The cache is flat: any folder in the name is dropped. The result has no extension.
std::string InCache(std::string_view name);

// Only the folder decides; a page may well be called "nuclear".
ColoringPageTypes SavedKindOf(std::string_view path);

// The kind that a page gets with its first save.
ColoringPageTypes KindOnceSaved(ColoringPageTypes kind);

// The name of the page that a saved drawing was coloured from. Knows the stamps of earlier versions too.
std::string WithoutTimestamp(std::string_view name);

}  // namespace coloring::drawing_files
