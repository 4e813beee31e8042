// Does at random what fingers and keys can do to the app, seldom waiting for it.
#pragma once

#include <string_view>
#include <vector>

#include "harness/app_harness.h"
#include "monkey/diary.h"
#include "monkey/dice.h"

namespace coloring {

class Monkey {
 public:
  Monkey(AppHarness& app, Dice& dice, Diary& diary) : _app(app), _dice(dice), _diary(diary) {}

  // One gesture, and whatever frames follow it. It may leave a finger on the screen.
  void Act();
  void LiftAllFingers();

  // An event is a finger that goes down, moves or comes up; a key or a typed text; a pause, a return or a restart.
  int Events() const { return _events; }
  int Gestures() const { return _gestures; }

 private:
  struct Finger {
    int id;
    glm::vec2 at;
  };

  void TapControl();
  void TapAnywhere();
  void Hold();
  void Drag();
  void Pinch();
  void Mash();
  void RestOrLiftThumb();
  void UseKeyboard();
  void PressBack();
  void LeaveAndReturn();
  void Restart();
  void Linger();

  glm::vec2 AnyPoint();
  glm::vec2 PointOnControl();  // Any point, if no control can be touched.
  glm::vec2 AnyStep();

  int Press(glm::vec2 point);
  void MoveBy(int id, glm::vec2 step);
  void Lift(int id);
  void Note(std::string_view what);

  AppHarness& _app;
  Dice& _dice;
  Diary& _diary;
  std::vector<Finger> _fingers;
  int _events = 0;
  int _gestures = 0;
};

}  // namespace coloring
