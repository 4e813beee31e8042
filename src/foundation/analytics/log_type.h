// The vocabulary of analytics. Every name here is sent as it is spelled.
#pragma once

#include <string_view>

namespace coloring {

// The values are positions in the name table of log_type.cpp, so none is assigned by hand. A new
// event goes at the same place in both lists, ahead of Performance.
enum class LogType {
  FirstFirebaseConfigFetched,
  AppStart,
  ShareThisApp,
  RateThisApp,
  SetDontAsk,
  OpenStoreSpecificApp,
  OpenPopup,
  ShareColoringPageCanvas,
  ShareColoringPageGallery,
  PuzzleButton,
  PuzzleAppInstalled,
  PuzzleAppReturnFromStore,
  InterstitialShown,
  InternetDisabled,
  StampAction,
  StampAdded,
  TextAction,
  TextFont,
  IndexButtons,
  SmallScreen,
  MandalaCreatorAction,
  MandalaCreationButton,
  NotificationsClicked,
  ChangeGradient,
  UndoDrawingAction,
  Firebase_Remote_Retrieved_Firsttime,
  Splashloader_Hide,
  UI2020_UIMode,
  UI2020_Action,
  ABTest,
  ADS_InterstitialMode,
  // From here to the blank page events, apart from TutorialFirsStart, the entries are milestones.
  // The counts that trigger them stand in the tables of analytics_handler_pages.cpp, not in these
  // names.
  S1ColoringPagesStart,
  S3ColoringPagesStart,
  S5ColoringPagesStart,
  S8ColoringPagesStart,
  S15ColoringPagesStart,
  S30ColoringPagesStart,
  TutorialFirsStart,
  S1StampsCreated,
  S5StampsCreated,
  S10StampsCreated,
  S25StampsCreated,
  S50StampsCreated,
  S100StampsCreated,
  S1MysterysCreated,
  S10MysterysCreated,
  S25MysterysCreated,
  S1BlankPagesCreated,
  S10BlankPagesCreated,
  S25BlankPagesCreated,
  // Stays last: the size check on the name table takes this value plus one as the number of
  // events.
  Performance,
};

std::string_view NameOf(LogType type);

// Where in the app a UI2020_Action happened.
namespace action_category {
// The category under which the start and the saving of a page are logged.
inline constexpr std::string_view kFlow = "Flow";
inline constexpr std::string_view kColoring = "Coloring";
inline constexpr std::string_view kMandalaCreate = "MandalaCreate";
inline constexpr std::string_view kFinishPopup = "FinishPopup";
inline constexpr std::string_view kShareOnFinish = "ShareOnFinish";
inline constexpr std::string_view kSwatches = "Swatches";
inline constexpr std::string_view kColorpicker = "Colorpicker";
inline constexpr std::string_view kOldGui = "OldGUI";
}  // namespace action_category

}  // namespace coloring
