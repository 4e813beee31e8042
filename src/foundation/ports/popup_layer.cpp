/*
 * Turns popup types into their stored names and back through one table, using the enum's numeric
 * value as the index.
 */
#include "foundation/ports/popup_layer.h"

#include <algorithm>
#include <array>

namespace coloring {
namespace {

constexpr auto kNames = std::to_array<std::string_view>({
    "OtherApps",
    "SpecificApp",
    "FacebookShareApp_Deprecated",
    "Review",
    "ReviewClean",
    "ShareDrawing",
    "ClearDrawing",
    "UpdateNotification",
    "DeleteDrawingFromGallery",
    "ShareFromGallery",
    "ZoomExplain",
    "MysteryQuestion",
    "Notification",
    "SaveMandalaGoingHome",
    "MakeColoringpageOfMandala",
    "PuzzleAskDownload",
    "ExampleYoutube",
    "DeleteCreatedMandala",
    "ColorPicker",
    "SelectSavedOrNew",
    "CloseAndLoseDrawing",
    "YesNoQuestion",
    "ShareFinish",
    "none",
});
// Fails the build when a type is added before none without a name. It compares only the counts, so
// the order has to be matched to the enum by hand.
static_assert(kNames.size() == static_cast<std::size_t>(PopupType::none) + 1);

}  // namespace

std::string_view NameOf(PopupType type) { return kNames.at(static_cast<std::size_t>(type)); }

std::optional<PopupType> ParsePopupType(std::string_view name) {
  const auto* const match = std::ranges::find(kNames, name);
  if (match == kNames.end()) return std::nullopt;
  // The position is the value: "Review" at index 3 gives PopupType::Review. The match is
  // case-sensitive, and "none" gives PopupType::none, not nullopt.
  return static_cast<PopupType>(match - kNames.begin());
}

}  // namespace coloring
