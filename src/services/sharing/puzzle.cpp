/*
 * Passes a drawing to the puzzle app, or remembers its source while the user fetches that app.
 * Both entry points meet in HandOff, which sends at once if the package is installed and otherwise
 * opens a popup. GoToPuzzleAppDownloadPage marks the trip to the store, and the next gain of focus
 * takes the hand-off up again. Only the source is kept, so Send looks up the picture at the moment
 * of sending.
 */
#include "services/sharing/puzzle.h"

#include "canvas/ports/object_editors.h"
#include "catalogue/init_coloringpage_index.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/popup_layer.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/storage/save_load.h"
#include "services/sharing/sharing.h"
#include "services/sharing/social_manager.h"

namespace coloring {

void Puzzle::puzzleFromCanvas() {
  DeselectStampAndText();
  HandOff(Source::Canvas);
}

void Puzzle::puzzleFromGallery() { HandOff(Source::Gallery); }

void Puzzle::HandOff(Source source) {
  AnalyticsHandler::LogDefaultActivityEvent(LogType::PuzzleButton, "Location",
                                            source == Source::Canvas ? "Canvas" : "Gallery");
  const bool isInstalled = Sharing::IsPackageInstalledOnAndroid(sharingMethods::Puzzle);
  AnalyticsHandler::LogDefaultActivityEvent(LogType::PuzzleAppInstalled, "Installed", isInstalled ? "Yes" : "No");
  if (isInstalled) return Send(source);
  PopupLayer::Get().OpenPopup(PopupType::PuzzleAskDownload);
  _awaitingTheApp = source;
}

void Puzzle::Send(Source source) {
  if (source == Source::Gallery) {
    SocialManager::ShareSavedPicture(InitColoringpageIndex::Instance()->CurrentActiveThumbnail, "Puzzle",
                                     sharingMethods::Puzzle);
  } else {
    SaveLoad::Instance()->ShareOnNextFrame("puzzle");
  }
}

void Puzzle::GoToPuzzleAppDownloadPage() {
  _directedToPlayStore = true;
  Navigator::Get().OpenAppStore(RemoteSettings::Settings().puzzle_package_name);
}

void Puzzle::OnFocus(bool hasFocus) {
  if (!hasFocus) return;
  // Both marks are cleared at each gain of focus. A request that did not lead to the store is thus
  // dropped, and cannot be sent by a later return.
  const std::optional<Source> source = std::exchange(_awaitingTheApp, std::nullopt);
  if (!std::exchange(_directedToPlayStore, false)) return;
  // On a desktop the user may have left the drawing before the focus changes.
  if (source == Source::Canvas && Navigator::Get().ActiveScreen() != ScreenType::canvas) return;
  // Asked again, because the user may come back without having installed anything.
  const bool goesOn = source && Sharing::IsPackageInstalledOnAndroid(sharingMethods::Puzzle);
  AnalyticsHandler::LogDefaultActivityEvent(LogType::PuzzleAppReturnFromStore, "Result",
                                            goesOn ? "InstalledPuzzleSent" : "NotInstalled");
  if (goesOn) Send(*source);
}

void PuzzleBiutton::OnCreate() {
  // The setting is read again before each screen change, so remote settings that arrive after
  // creation still reach the button.
  Navigator::OnBeforeScreenChange.Subscribe(this, &PuzzleBiutton::SetButtonOnScreenChange);
  SetButtonOnScreenChange();
}

void PuzzleBiutton::SetButtonOnScreenChange() {
  if (_puzzleButton) _puzzleButton->SetActive(RemoteSettings::Settings().puzzle_button_active);
}

}  // namespace coloring
