/*
 * Plays weighted random gestures on the app, with rolls of the dice deciding what, where and for
 * how long. Act picks one gesture, which is put together from Press, MoveBy and Lift, and then
 * lets a few frames run. Those three keep _fingers in step with the touches the app was told of,
 * so a finger can rest through later gestures and be found again by its id. Presses and lifts are
 * noted before they reach the app, so a crash they set off finds them in the diary.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/application.h"
#include "engine/core/keyboard.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/scene.h"
#include "engine/widgets/control.h"
#include "engine/widgets/pointer_system.h"
#include "harness/shown_nodes.h"
#include "monkey/checks.h"

namespace coloring {
namespace {

using namespace std::string_view_literals;

// The diary names a text by its place here, counted from 0, and the roll in UseKeyboard depends on
// how many there are. The sv suffix keeps the length, so a text with a null character in it is
// passed on whole.
constexpr std::array kTexts{"a"sv,
                            "Hello world"sv,
                            " "sv,
                            "\n\t\r"sv,
                            "255"sv,
                            "-99999999999999999999"sv,
                            "#12aBef"sv,
                            "nan"sv,
                            "<b><size=9999>&amp;]]></color>"sv,
                            "{0}%s%n\\\"'"sv,
                            "\u0645\u0631\u062D\u0628\u0627 \u05E9\u05DC\u05D5\u05DD"sv,
                            "\u5857\u308A\u7D75"sv,
                            "\U0001F469\u200D\U0001F3A8"sv,
                            "e\u0301\u0301\u0301\u0301\u2028\uFEFF\uFFFF"sv,
                            "\xFF\xC0\x80\xED\xA0\x80"sv,
                            "\xE2\x82"sv,
                            "a\0b\x01\x1B"sv,
                            "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"sv};

// By parent, so that a hundred stamps are together as likely as one lone button.
void CollectControls(Node& parent, std::vector<std::vector<Node*>>& groups) {
  std::vector<Node*> controls;
  for (Node* child : parent.Children()) {
    if (!child->IsActiveSelf()) continue;
    if (child->Get<Control>()) controls.push_back(child);
    CollectControls(*child, groups);
  }
  // PointOnControl rolls for a group first, then within it: beside one group of 100, a lone button
  // gets half the rolls and each of the hundred 1 in 200.
  if (!controls.empty()) groups.push_back(std::move(controls));
}

}  // namespace

void Monkey::Act() {
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };
  // The weights must add up to 1,000, the highest roll. The roll is lowered by each weight in turn
  // until it reaches 0 or less: 400 becomes 20 after TapControl, then -130, so TapAnywhere is
  // chosen.
  static constexpr Habit kHabits[]{
      {380, &Monkey::TapControl},     {150, &Monkey::TapAnywhere}, {20, &Monkey::Hold},
      {210, &Monkey::Drag},           {70, &Monkey::Pinch},        {110, &Monkey::Mash},
      {15, &Monkey::RestOrLiftThumb}, {30, &Monkey::PressBack},    {12, &Monkey::LeaveAndReturn},
      {3, &Monkey::Restart}};

  ++_gestures;
  if (_app.HasAskedToQuit()) {
    Restart();
  } else if (Keyboard::Current() && !_dice.OneIn(3)) {
    UseKeyboard();
  } else {
    int roll = _dice.Between(1, 1000);
    (this->*std::ranges::find_if(kHabits, [&](const Habit& habit) { return (roll -= habit.weight) <= 0; })->act)();
  }
  if (_dice.OneIn(6)) LiftAllFingers();
  Linger();
}

void Monkey::Linger() {
  _app.RunFrames(_dice.Between(0, 3));
  // Long frames let animations end at little cost.
  if (_dice.OneIn(3)) {
    for (int frames = _dice.Between(1, 6); frames > 0; --frames) _app.RunSlowFrame(0.15);
  }
  if (_dice.OneIn(50)) Renderer::DrawFrame();
  _app.TakeFrameTimes();
}

// ---- Gestures

void Monkey::TapControl() {
  // Chosen once, so repeated taps land on the same spot even if the first one changed what lies
  // there.
  const glm::vec2 point = PointOnControl();
  for (int taps = _dice.OneIn(6) ? _dice.Between(2, 4) : 1; taps > 0; --taps) {
    const int finger = Press(point);
    _app.RunFrames(_dice.Between(1, 2));
    Lift(finger);
    _app.RunFrames();
  }
}

void Monkey::TapAnywhere() {
  const int finger = Press(AnyPoint());
  _app.RunFrames(_dice.Between(0, 3));
  Lift(finger);
}

void Monkey::Hold() {
  const int finger = Press(_dice.OneIn(2) ? PointOnControl() : AnyPoint());
  for (int frame = 0; frame < 5; ++frame) _app.RunSlowFrame(0.2);
  if (_dice.OneIn(2)) MoveBy(finger, AnyStep());
  Lift(finger);
}

void Monkey::Drag() {
  const int finger = Press(_dice.OneIn(2) ? PointOnControl() : AnyPoint());
  _app.RunFrames(_dice.Between(0, 2));
  glm::vec2 step = AnyStep();
  for (int moves = _dice.Between(1, 24); moves > 0; --moves) {
    if (_dice.OneIn(5)) step = AnyStep();
    MoveBy(finger, step);
    _app.RunFrames();
    // What is nested in a drag must leave its finger in _fingers, since MoveBy and Lift look it up
    // by id and expect to find it. TapControl adds a finger with another id and takes it away
    // again.
    if (_dice.OneIn(300)) PressBack();
    if (_dice.OneIn(150)) TapControl();
  }
  Lift(finger);
}

void Monkey::Pinch() {
  const glm::vec2 start = AnyPoint();
  const int first = Press(start);
  _app.RunFrames(_dice.Between(0, 3));
  const int second = Press(_dice.OneIn(8) ? start : AnyPoint());
  const glm::vec2 step = AnyStep();
  // Two times in three the second finger mirrors the first, which pinches or spreads; otherwise
  // both go their own way.
  const glm::vec2 otherStep = _dice.OneIn(3) ? AnyStep() : -step;
  for (int moves = _dice.Between(1, 14); moves > 0; --moves) {
    MoveBy(first, step);
    MoveBy(second, otherStep);
    _app.RunFrames();
  }
  Lift(_dice.OneIn(2) ? first : second);
  _app.RunFrames(_dice.Between(0, 2));
  LiftAllFingers();
}

void Monkey::Mash() {
  for (int fingers = _dice.Between(2, 5); fingers > 0; --fingers) {
    Press(_dice.OneIn(4) ? AnyPoint() : PointOnControl());
    if (_dice.OneIn(3)) _app.RunFrames();
  }
  _app.RunFrames();
  if (_dice.OneIn(10)) PressBack();
  while (!_fingers.empty()) {
    const int finger = _dice.OneOf(_fingers).id;
    _dice.OneIn(4) ? MoveBy(finger, AnyStep()) : Lift(finger);
    if (_dice.OneIn(2)) _app.RunFrames();
  }
}

void Monkey::RestOrLiftThumb() {
  if (!_fingers.empty()) return LiftAllFingers();
  Press(_dice.OneIn(2) ? PointOnControl() : AnyPoint());
}

void Monkey::UseKeyboard() {
  ++_events;
  // With 18 texts the roll runs from 0 to 25: 0 to 17 type a text, and the eight above are shared
  // between backspace and enter.
  const int choice = _dice.Between(0, static_cast<int>(kTexts.size()) + 7);
  if (choice < std::ssize(kTexts)) {
    Note(fmt::format("type text {}", choice));
    _dice.OneIn(6) ? Keyboard::Current()->Compose(kTexts[choice]) : _app.Type(kTexts[choice]);
  } else if (_dice.OneIn(2)) {
    Note("backspace");
    _app.Backspace(_dice.Between(1, 12));
  } else {
    Note("enter");
    _app.Enter();
  }
}

void Monkey::PressBack() {
  // There it ends the app, and a start costs as much as a thousand events.
  if (IsOnBareIndex() && !_dice.OneIn(6)) return;
  ++_events;
  Note("back");
  _app.Back();
}

void Monkey::LeaveAndReturn() {
  _events += 2;
  Note("pause");
  _app.Pause();
  // No up is sent for these fingers, so nothing may look for their ids again.
  _fingers.clear();
  if (_dice.OneIn(3)) _app.SkipHours(_dice.Between(0, 100));
  _app.RunFrames(_dice.Between(0, 100));
  Note("resume");
  _app.Resume();
}

void Monkey::Restart() {
  ++_events;
  Note("restart");
  _app.Quit();
  _fingers.clear();
  _app.SkipHours(_dice.OneIn(2) ? 0 : _dice.Between(1, 200));
  _app.Start();
}

// ---- Places

glm::vec2 Monkey::AnyPoint() { return glm::vec2{_dice.Fraction(), _dice.Fraction()} * glm::vec2(Screen::Size()); }

glm::vec2 Monkey::AnyStep() {
  // On a screen 640 high the reach is mostly 32, so a step goes up to 16 either way along each
  // axis; one time in ten it is 320, with steps up to 160.
  const float reach = static_cast<float>(Screen::Height()) * (_dice.OneIn(10) ? 0.5f : 0.05f);
  return (glm::vec2{_dice.Fraction(), _dice.Fraction()} - 0.5f) * reach;
}

glm::vec2 Monkey::PointOnControl() {
  std::vector<std::vector<Node*>> groups;
  CollectControls(Scene::Root(), groups);
  for (int attempt = 0; attempt < 30 && !groups.empty(); ++attempt) {
    const Node& control = *_dice.OneOf(_dice.OneOf(groups));
    // Else it would never stay long enough to make a crowded drawing.
    if ((control.Name() == "Home" || control.Name() == "Ok") && !_dice.OneIn(3)) continue;
    const Rect bounds = control.WorldBounds();
    const glm::vec2 point = bounds.min + bounds.Size() * glm::vec2{_dice.Fraction(), _dice.Fraction()};
    // The control may be covered or scrolled away at this point, so up to 30 picks are tried
    // before any point will do.
    if (TakesTouch(control, point)) return point;
  }
  return AnyPoint();
}

// ---- Events

int Monkey::Press(glm::vec2 point) {
  int id = 0;
  while (std::ranges::count(_fingers, id, &Finger::id) > 0) ++id;
  const Node* hit = PointerSystem::Raycast(point);
  Note(fmt::format("down {} at {:.0f} {:.0f} {}", id, point.x, point.y, hit ? hit->Name() : ""));
  ++_events;
  _fingers.push_back({id, point});
  _app.FingerDown(point, id);
  return id;
}

void Monkey::MoveBy(int id, glm::vec2 step) {
  Finger& finger = *std::ranges::find(_fingers, id, &Finger::id);
  // A dragged mouse can leave the window.
  const glm::vec2 screen = Screen::Size();
  // On a width of 360 this lets x run from -36 to 396.
  finger.at = glm::clamp(finger.at + step, -0.1f * screen, 1.1f * screen);
  ++_events;
  _app.FingerMove(finger.at, id);
}

void Monkey::Lift(int id) {
  const auto finger = std::ranges::find(_fingers, id, &Finger::id);
  Note(fmt::format("up {} at {:.0f} {:.0f}", id, finger->at.x, finger->at.y));
  ++_events;
  // Erasing ends the iterator, so the note above reads the position first and the app gets the id.
  _fingers.erase(finger);
  _app.FingerUp(id);
}

void Monkey::LiftAllFingers() {
  while (!_fingers.empty()) Lift(_fingers.back().id);
}

void Monkey::Note(std::string_view what) { _diary.Note(fmt::format("{:6} {:45} {}", _events, Whereabouts(), what)); }

}  // namespace coloring
