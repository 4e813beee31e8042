// One element of the scene: an anchored rectangle that owns its children and its components.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/placement.h"

namespace coloring {

class Node final : public Object {
 public:
  // Nodes are made by AddChild; only the scene makes a root.
  explicit Node(std::string name);

  const std::string& Name() const { return _name; }
  void SetName(std::string name);
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  // ---- The tree

  Node& AddChild(std::string name, const Placement& placement = {});

  // For a subtree whose components must not be created until all of it stands: build it, then SetActive(true).
  Node& AddInactiveChild(std::string name, const Placement& placement = {});

  Node* Parent() const { return _parent; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children[index]; }
  std::vector<Node*> Children() const;  // A copy, safe to walk while the children change.
  Node* FindDescendant(std::string_view name) const;
  bool IsWithin(const Node& ancestor) const;  // True for the node itself too.

  // Makes it the last child. The placement stays.
  void SetParent(Node& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // Clamped.
  void SetAsLastSibling();

  // Disables the subtree, takes it out of the scene and empties its handles. The memory stays until the end of the
  // frame, so the code that is running in it can finish.
  void Destroy();
  void DestroyChildren();

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // ---- Components

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // The first component that is a T, which may be any interface; null if there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // These three start at this node, and look at inactive nodes too.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !_parent ? match : _parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
      match = (*child)->template GetInChildren<T>();
    }
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    if (T* match = Get<T>()) matches.push_back(match);
    for (const auto& child : _children) {
      for (T* match : child->template GetAllInChildren<T>()) matches.push_back(match);
    }
    return matches;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // ---- The rectangle, in the parent's units. A node's own space has its origin at the pivot.

  const Placement& GetPlacement() const { return _placement; }
  void SetPlacement(const Placement& placement);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  glm::vec2 AnchoredPosition() const { return _placement.anchoredPosition; }
  void SetAnchoredPosition(glm::vec2 position);
  glm::vec2 SizeDelta() const { return _placement.sizeDelta; }
  void SetSizeDelta(glm::vec2 sizeDelta);

  // The lower left corner from the lower left anchor, and the upper right corner from the upper right anchor.
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  void SetOffsets(glm::vec2 min, glm::vec2 max);

  glm::vec2 Size() const { return Resolved().size; }
  void SetSize(glm::vec2 size);
  Rect LocalRect() const { return Rect::FromSize(-_placement.pivot * Size(), Size()); }

  glm::vec2 LocalPosition() const { return Resolved().localPosition; }
  void SetLocalPosition(glm::vec2 position);
  glm::vec2 Scale() const { return _scale; }
  void SetScale(glm::vec2 scale);
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees);

  // ---- The same in the world, whose units are screen pixels

  const Affine& LocalToWorld() const { return Resolved().localToWorld; }
  glm::vec2 WorldToLocal(glm::vec2 point) const { return LocalToWorld().Inverse() * point; }
  glm::vec2 Position() const { return LocalToWorld().origin; }
  void SetPosition(glm::vec2 position);
  glm::vec2 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }
  Corners WorldCorners() const { return LocalToWorld() * LocalRect(); }
  Rect WorldBounds() const { return Rect::Around(WorldCorners()); }
  bool Contains(glm::vec2 worldPoint) const;

  // ---- What a subtree inherits

  void SetLayer(std::string_view objectLayer);
  std::optional<LayerMask> OwnLayer() const { return _layer; }
  LayerMask Layer() const;
  bool IsOnLayer(std::string_view objectLayer) const { return Layer() == Layers::Mask(objectLayer); }

  void SetSorting(std::string_view sortingLayer, int order = 0);
  void SetSortingOrder(int order);  // Within the sorting layer it has now.
  std::optional<Sorting> OwnSorting() const { return _sorting; }
  Sorting GetSorting() const;

  // Multiplies the alpha of everything in the subtree.
  float Opacity() const { return _opacity; }
  void SetOpacity(float opacity);

  // Descendants are drawn and touched only within this node's world bounds.
  bool ClipsChildren() const { return _clipsChildren; }
  void SetClipsChildren(bool clips);

  // Touches pass through the whole subtree.
  bool IgnoresTouches() const { return _ignoresTouches; }
  void SetIgnoresTouches(bool ignores) { _ignoresTouches = ignores; }

  // Says that this node looks different now, so the screen has to be laid out and drawn again.
  void Invalidate() const;

 private:
  friend class Scene;

  struct Geometry {
    glm::vec2 size{};
    glm::vec2 localPosition{};
    Affine localToWorld;
  };

  const Geometry& Resolved() const { return _geometry ? *_geometry : Resolve(); }
  const Geometry& Resolve() const;
  void ForgetGeometry();

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& affected);
  void EndSubtree();

  template <class T>
  void Assign(T& field, const T& value) {
    if (std::exchange(field, value) != value) Invalidate();
  }

  std::string _name;
  std::string _tag;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroying = false;

  Placement _placement;
  glm::vec2 _scale{1, 1};
  float _rotation = 0;
  mutable std::optional<Geometry> _geometry;

  std::optional<LayerMask> _layer;
  std::optional<Sorting> _sorting;
  float _opacity = 1;
  bool _clipsChildren = false;
  bool _ignoresTouches = false;
};

}  // namespace coloring
