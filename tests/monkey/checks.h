// What must hold whatever the monkey has done. A check that fails throws.
#pragma once

#include <string>

#include "harness/app_harness.h"
#include "monkey/diary.h"

namespace coloring {

class Node;

// The frame, the screen and the open popup.
std::string Whereabouts();

// On the index, with no popup over it.
bool IsOnBareIndex();

// Whether a touch at that point would reach the node.
bool TakesTouch(const Node& node, glm::vec2 point);

class Checks {
 public:
  Checks(AppHarness& app, Diary& diary) : _app(app), _diary(diary) {}

  // From any state with no finger down: an open drawing takes paint and comes back as it was left, and plain closing
  // leads to an index that answers.
  void UserCanGoOn();

  // After a restart. Returns how many there are.
  int EveryDrawingOpens();

 private:
  void CanvasTakesPaint();
  void DrawingComesBack();
  void LetCanvasRest();
  void IndexAnswers();
  void Open(const std::string& drawing);
  void GoHome();

  // Waits and closes whatever pops up, until the condition holds.
  void Reach(std::string_view goal, const std::function<bool()>& isReached, const std::function<void()>& step = {});
  bool CloseWhatIsInFront();
  bool TryTap(std::string_view name);
  void PressBack();
  void Settle();

  AppHarness& _app;
  Diary& _diary;
};

}  // namespace coloring
