// The tree of everything that exists in the run. Scenes are named branches of it, loaded on top of each other.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace coloring {

class Scene {
 public:
  using Builder = std::function<void(Node& sceneRoot)>;

  // As large as the screen, with its origin at the bottom left. Its own children outlive every scene.
  static Node& Root();

  static void Define(std::string name, Builder builder);

  // Builds the scene under an inactive node that is placed like the root, then activates it as a whole.
  static void Load(std::string_view name);
  static bool IsLoaded(std::string_view name);
  static void Unload(std::string_view name);

  // A child of a scene's root that covers the screen and is measured in UI units.
  static Node& AddUiRoot(Node& sceneRoot, std::string name);

  // The oldest active node of that name, without a search through the tree.
  static Node* Find(std::string_view name);

  // The first component of that type on an active node.
  template <class T>
  static T* FindComponent() {
    for (T* component : Root().GetAllInChildren<T>()) {
      if (component->GetNode().IsActiveInHierarchy()) return component;
    }
    return nullptr;
  }

  // Changes whenever something that is shown may look different.
  static std::uint64_t Revision();
  static void Invalidate();

  // For the engine: frees what was destroyed during the frame.
  static void FreeDestroyed();

 private:
  friend class Node;
  static void Index(Node& node);
  static void Unindex(Node& node);
  static void Bury(std::unique_ptr<Node> node);
};

}  // namespace coloring
