// The stamps among the resources, and the order in which the palette offers them. Listing them loads no picture.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprite.h"
#include "foundation/settings/content_tables.h"

namespace coloring {

inline constexpr std::string_view kStampFolder = "Stampsheet";

struct StampPicture {
  std::string name;
  std::string path;

  // For the page, and the small copy for the palette.
  Sprite Load() const { return LoadSprite(path); }
  Sprite LoadSmall() const;
};

// In and below a resource folder.
std::vector<StampPicture> ListStampPictures(std::string_view folder);

// The first of that name, or null.
const StampPicture* FindStampPicture(std::span<const StampPicture> pictures, std::string_view name);

// A number out of range picks the nearest scenario.
int ClampScenario(const NamesByScenario& scenarios, std::int64_t wanted);
std::vector<std::string> NamesOfScenario(const NamesByScenario& scenarios, std::int64_t wanted);

// The sequence, followed by the stamps that it leaves out.
std::vector<std::string> PaletteOrder(std::span<const StampPicture> pictures, std::vector<std::string> sequence);

}  // namespace coloring
