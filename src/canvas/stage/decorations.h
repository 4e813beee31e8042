// Two small behaviours for backdrops.
#pragma once

#include "engine/scene/component.h"

namespace coloring {

class Animator;

// Sizes its node's Image to cover another node, without stretching it sideways.
class BackgroundCropping : public Component {
 public:
  explicit BackgroundCropping(Handle<Node> loadingTransform) : _loadingTransform(std::move(loadingTransform)) {}

 private:
  void OnStart() override;

  Handle<Node> _loadingTransform;
};

// A sun with an Animator of its own, which can hurry itself and the clouds along.
class sun : public Component {
 public:
  explicit sun(Handle<Animator> clouds) : _clouds(std::move(clouds)) {}

  // Fast, or back to normal.
  void turnFast();

 private:
  Handle<Animator> _clouds;
};

}  // namespace coloring
