/*
 * Turns an event type into the text that is sent for it, by using the enumerator's value as an
 * index into a table of names.
 */
#include "foundation/analytics/log_type.h"

#include <array>

namespace coloring {
namespace {

// Must follow the order of LogType entry by entry. Swapping two names still compiles, but sends
// each event under the other's name.
constexpr auto kNames = std::to_array<std::string_view>({
    "FirstFirebaseConfigFetched",
    "AppStart",
    "ShareThisApp",
    "RateThisApp",
    "SetDontAsk",
    "OpenStoreSpecificApp",
    "OpenPopup",
    "ShareColoringPageCanvas",
    "ShareColoringPageGallery",
    "PuzzleButton",
    "PuzzleAppInstalled",
    "PuzzleAppReturnFromStore",
    "InterstitialShown",
    "InternetDisabled",
    "StampAction",
    "StampAdded",
    "TextAction",
    "TextFont",
    "IndexButtons",
    "SmallScreen",
    "MandalaCreatorAction",
    "MandalaCreationButton",
    "NotificationsClicked",
    "ChangeGradient",
    "UndoDrawingAction",
    "Firebase_Remote_Retrieved_Firsttime",
    "Splashloader_Hide",
    "UI2020_UIMode",
    "UI2020_Action",
    "ABTest",
    "ADS_InterstitialMode",
    "S1ColoringPagesStart",
    "S3ColoringPagesStart",
    "S5ColoringPagesStart",
    "S8ColoringPagesStart",
    "S15ColoringPagesStart",
    "S30ColoringPagesStart",
    "TutorialFirsStart",
    "S1StampsCreated",
    "S5StampsCreated",
    "S10StampsCreated",
    "S25StampsCreated",
    "S50StampsCreated",
    "S100StampsCreated",
    "S1MysterysCreated",
    "S10MysterysCreated",
    "S25MysterysCreated",
    "S1BlankPagesCreated",
    "S10BlankPagesCreated",
    "S25BlankPagesCreated",
    "Performance",
});
// Catches a name or enumerator added on one side only. It relies on Performance being the last
// enumerator, and it compares the sizes, not the order.
static_assert(kNames.size() == static_cast<std::size_t>(LogType::Performance) + 1);

}  // namespace

// There is no range check, so the value must be a declared enumerator. The view points at static
// text and stays valid.
std::string_view NameOf(LogType type) { return kNames[static_cast<std::size_t>(type)]; }

}  // namespace coloring
