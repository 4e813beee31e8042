/*
 * Lists the stamp pictures by path and name, and works out the order of their names from numbered
 * scenarios.
 */
#include "tools/stamp/stamp_sheets.h"

#include <algorithm>

#include "engine/core/resources.h"

namespace coloring {

// Swaps the leading folder, so the path has to begin with kStampFolder: "Stampsheet/a/cat" becomes
// "StampsheetSmall/a/cat".
Sprite StampPicture::LoadSmall() const { return LoadSprite("StampsheetSmall" + path.substr(kStampFolder.size())); }

std::vector<StampPicture> ListStampPictures(std::string_view folder) {
  constexpr std::string_view kExtension = ".png";
  std::vector<StampPicture> pictures;
  for (std::string& path : Resources::List(folder)) {
    if (!path.ends_with(kExtension)) continue;
    path.resize(path.size() - kExtension.size());
    // The name is what follows the last slash. Without a slash, npos + 1 wraps to 0 and the whole
    // path is the name.
    pictures.push_back({path.substr(path.rfind('/') + 1), path});
  }
  return pictures;
}

const StampPicture* FindStampPicture(std::span<const StampPicture> pictures, std::string_view name) {
  const auto found = std::ranges::find(pictures, name, &StampPicture::name);
  // Points into the caller's pictures, so it is valid only as long as they are.
  return found == pictures.end() ? nullptr : &*found;
}

int ClampScenario(const NamesByScenario& scenarios, std::int64_t wanted) {
  // Scenarios count from 1: of three, 0 picks 1 and 7 picks 3. An empty table gives 1, which
  // NamesOfScenario then does not find.
  return static_cast<int>(std::max<std::int64_t>(1, std::min<std::int64_t>(wanted, std::ssize(scenarios))));
}

std::vector<std::string> NamesOfScenario(const NamesByScenario& scenarios, std::int64_t wanted) {
  const auto scenario = scenarios.find(ClampScenario(scenarios, wanted));
  return scenario == scenarios.end() ? std::vector<std::string>() : scenario->second;
}

std::vector<std::string> PaletteOrder(std::span<const StampPicture> pictures, std::vector<std::string> sequence) {
  for (const StampPicture& picture : pictures) {
    // Searching the growing sequence also keeps a second picture of the same name from being added
    // twice.
    if (std::ranges::find(sequence, picture.name) == sequence.end()) sequence.push_back(picture.name);
  }
  return sequence;
}

}  // namespace coloring
