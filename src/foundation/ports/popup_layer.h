// The modal popups, of which one is open at a time, and the wait panel.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace coloring {

// The names are stored: they are the entries of the remote promotion lists and the keys of the don't-ask flags.
enum class PopupType {
  OtherApps,
  SpecificApp,
  FacebookShareApp_Deprecated,
  Review,
  ReviewClean,
  ShareDrawing,
  ClearDrawing,
  UpdateNotification,
  DeleteDrawingFromGallery,
  ShareFromGallery,
  ZoomExplain,
  MysteryQuestion,
  Notification,
  SaveMandalaGoingHome,
  MakeColoringpageOfMandala,
  PuzzleAskDownload,
  ExampleYoutube,
  DeleteCreatedMandala,
  ColorPicker,
  SelectSavedOrNew,
  CloseAndLoseDrawing,
  // The coloring screen's own panels, which another host shows; they never open over a popup of this layer.
  YesNoQuestion,
  ShareFinish,
  none,
};

std::string_view NameOf(PopupType type);
std::optional<PopupType> ParsePopupType(std::string_view name);

class PopupLayer : public Service<PopupLayer> {
 public:
  // What has the screen, which is what everything reads before it takes a touch: one of this layer's popups, which lie
  // on top, or else a panel of the coloring screen. Closing only ever closes those of this layer.
  virtual PopupType CurrentlyOpenPopup() const = 0;
  bool IsPopupOpen() const { return CurrentlyOpenPopup() != PopupType::none; }

  virtual void OpenPopup(PopupType type, Action actionAfterPopupClosing = {}, Action actionOnConfirm = {}) = 0;
  virtual void ClosePopup(PopupType type) = 0;
  virtual void CloseAllPopups() = 0;
  virtual void ShowNotificationBasedOnTerm(std::string_view term) = 0;
  // The question before a close that would lose what could not be written, with its texts; "Close anyway" runs onClose.
  virtual void AskBeforeClosing(std::string_view titleTerm, std::string_view descriptionTerm, Action onClose) = 0;
  virtual void ShowWait(bool doOpen) = 0;
};

}  // namespace coloring
