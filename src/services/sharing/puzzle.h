// Hands a drawing to the sibling puzzle app. If that is missing, the user is offered its store page, and the hand-off
// goes on when they come back with it.
#pragma once

#include "engine/scene/singleton.h"

namespace coloring {

class Puzzle : public Singleton<Puzzle> {
 public:
  void puzzleFromCanvas();

  // The drawing that the user chose last.
  void puzzleFromGallery();

  void GoToPuzzleAppDownloadPage();

 private:
  enum class Source { Canvas, Gallery };

  void OnFocus(bool hasFocus) override;
  void HandOff(Source source);
  static void Send(Source source);

  std::optional<Source> _awaitingTheApp;
  bool _directedToPlayStore = false;
};

// Shows a puzzle button only while the remote settings offer the puzzle app.
class PuzzleBiutton : public Component {
 public:
  explicit PuzzleBiutton(Handle<Node> puzzleButton) : _puzzleButton(std::move(puzzleButton)) {}

  void SetButtonOnScreenChange();

 private:
  void OnCreate() override;

  Handle<Node> _puzzleButton;
};

}  // namespace coloring
