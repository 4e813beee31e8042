// What the managers of stamps and of text boxes have in common: their objects share one container, and at most one of
// each kind is selected.
#pragma once

#include <functional>

#include "canvas/drawer_main.h"
#include "canvas/ports/object_editors.h"
#include "engine/scene/singleton.h"
#include "tools/placed/placed_object.h"

namespace coloring {

template <class Manager, class Placed, class Editor>
class ObjectManager : public Singleton<Manager>, public Editor {
 public:
  using Template = std::function<Placed&(Node& parent, const ToolsetMetrics& metrics)>;

  bool HasSelection() const override { return static_cast<bool>(_selected); }
  bool IsDragable() const override { return _selected && _selected->IsDragable(); }
  bool IsUsingRotateResizeTool() const override { return _selected && _selected->UsingRotateResizeTool(); }

  // The other kind stays.
  void ClearObjects() {
    for (Node* child : Container().Children()) {
      if (child->Get<Placed>()) child->Destroy();
    }
  }

 protected:
  ObjectManager(Handle<Node> container, Template objectTemplate)
      : _container(std::move(container)), _template(std::move(objectTemplate)) {}

  void OnCreate() override {
    DrawerMain::OnChangeDrawingTool.Subscribe(this, [this] { this->Deselect(); });
  }

  Node& Container() const { return *_container; }
  Placed* Selected() const { return _selected.Get(); }
  Placed* LastHit() const { return _lastHit.Get(); }

  // In front of all stamps and texts.
  Placed& AddObject() { return _template(Container(), ToolsetMetrics::OfThisScreen()); }

  // The old selection ends first, so that its change comes before the new object in the history.
  Placed& AddNewObject() {
    this->Deselect();
    return AddObject();
  }

  void AdoptNew(Placed& object, UndoAction creation) {
    DrawerMain::Instance()->addToUndoStack({.undoObject = object.GetNode(), .action = creation}, true);
    Select(object);
    object.BeginMaking();
  }

  // Selecting changes nothing yet: what the user then does is recorded as the object is let go.
  void Select(Placed& object) {
    if (Selected() == &object) return;
    this->Deselect();
    _selected = object;
    object.BeginEditing();
  }

  void EndSelection(bool animate) {
    if (const Handle<Placed> object = std::exchange(_selected, nullptr)) object->EndEditing(animate);
  }

  bool IsOutsideSelected(glm::vec2 position) const { return _selected && !_selected->GetNode().Contains(position); }

  bool HitsObjectOn(std::string_view objectLayer) {
    auto* hit = dynamic_cast<Placed*>(PlacedObject::UnderPointer(objectLayer));
    if (hit) _lastHit = hit;
    return hit != nullptr;
  }

 private:
  Handle<Node> _container;
  Template _template;
  Handle<Placed> _selected;
  Handle<Placed> _lastHit;
};

}  // namespace coloring
