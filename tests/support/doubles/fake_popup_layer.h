// A popup layer without panels, which keeps what it was asked to show.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/ports/popup_layer.h"

namespace coloring {

class FakePopupLayer : public PopupLayer {
 public:
  PopupType open = PopupType::none;
  bool showsWait = false;
  std::vector<std::string> notifications;
  std::pair<std::string, std::string> closeQuestion;  // Its title and description terms.

  PopupType CurrentlyOpenPopup() const override { return open; }
  // One popup is kept, not a stack, so a second call replaces the first. Both actions are dropped
  // and never run.
  void OpenPopup(PopupType type, Action, Action) override { open = type; }
  // Closing a type that is not open leaves the open one alone.
  void ClosePopup(PopupType type) override { open = open == type ? PopupType::none : open; }
  void CloseAllPopups() override { open = PopupType::none; }
  void ShowNotificationBasedOnTerm(std::string_view term) override { notifications.emplace_back(term); }
  // The question counts as an open popup. Its action is dropped, so a test can check the terms but
  // not answer, and closeQuestion outlasts the closing.
  void AskBeforeClosing(std::string_view titleTerm, std::string_view descriptionTerm, Action) override {
    open = PopupType::CloseAndLoseDrawing;
    closeQuestion = {std::string(titleTerm), std::string(descriptionTerm)};
  }
  void ShowWait(bool doOpen) override { showsWait = doOpen; }
};

}  // namespace coloring
