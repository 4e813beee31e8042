// The undo button, which is there while there is something to undo, and swings its arrow when it is used.
#pragma once

#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace coloring {

class UndoButtonView : public Component {
 public:
  struct Config {
    Handle<Node> undoButton;
    Handle<Node> Arrow;
  };

  explicit UndoButtonView(Config config) : _config(std::move(config)) {}

  void HandleUndoClick();
  void showUndoButton();

 private:
  void OnCreate() override;

  Config _config;
  Tween _swing;
};

// Swings its own node as the undo button does its arrow.
class undoClickShow : public Component {
 public:
  void showRotateAndBack();

 private:
  Tween _swing;
};

}  // namespace coloring
