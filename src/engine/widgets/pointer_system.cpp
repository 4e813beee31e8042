/*
 * Follows each finger from landing to lifting and calls the handlers of the nodes concerned.
 * Dispatch keeps one Gesture per finger id: Press looks up the press handlers and the possible
 * drag takers, Move gives the drag to one node once the finger has gone far enough, and Release
 * ends the press and the drag. Handlers are gathered at the press, so later events reach the same
 * components wherever the finger goes.
 */
#include "engine/widgets/pointer_system.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/input.h"
#include "engine/core/per_run.h"
#include "engine/scene/node.h"
#include "engine/widgets/pointer_handlers.h"

namespace coloring {
namespace {

// The handlers of one node. Held by handles, since any of them may destroy the others.
template <class Handler>
class Handlers {
 public:
  Handlers() = default;
  explicit Handlers(Node& node) : _node(node) {
    for (const auto& component : node.Components()) {
      const auto* handler = dynamic_cast<Handler*>(component.get());
      // TakesDrags is asked only now, so a listener added during a gesture does not bring its node
      // into it. A node with no handler left is skipped by Above, which lets the touch pass to a
      // parent.
      if (handler && component->IsActiveAndEnabled() && Listens(*handler)) _components.emplace_back(*component);
    }
  }

  // From a node up to the root, nearest first.
  static std::vector<Handlers> Above(Node* node) {
    std::vector<Handlers> chain;
    for (; node; node = node->Parent()) {
      if (Handlers handlers(*node); !handlers._components.empty()) chain.push_back(std::move(handlers));
    }
    return chain;
  }
  static Handlers Nearest(Node* node) {
    const std::vector<Handlers> chain = Above(node);
    return chain.empty() ? Handlers() : chain.front();
  }

  Node* GetNode() const { return _node.Get(); }

  using Hook = void (Handler::*)(const PointerEvent&);
  // Disabled handlers hear it too, so that whoever was told of a beginning also learns of its end.
  void TellAll(Hook hook, const PointerEvent& event) const {
    for (const Handle<Component>& component : _components) {
      if (component) (dynamic_cast<Handler&>(*component).*hook)(event);
    }
  }
  void TellEnabled(Hook hook, const PointerEvent& event) const {
    // Answering false keeps Any going to the last handler, and each is checked for being enabled
    // just before its turn.
    Any([&](Handler& handler) {
      (handler.*hook)(event);
      return false;
    });
  }

  template <class Question>
  bool Any(Question question) const {
    return std::ranges::any_of(_components, [&](const Handle<Component>& component) {
      return component && component->IsActiveAndEnabled() && question(dynamic_cast<Handler&>(*component));
    });
  }

 private:
  static bool Listens(const PressHandler&) { return true; }
  static bool Listens(const DragHandler& handler) { return handler.TakesDrags(); }

  Handle<Node> _node;
  std::vector<Handle<Component>> _components;
};

// One finger, from landing to lifting.
class Gesture {
 public:
  void Press(const Touch& touch) {
    _event = {touch.id, touch.position, touch.position};
    Node* hit = PointerSystem::Raycast(touch.position);
    _pressed = Handlers<PressHandler>::Nearest(hit);
    _dragCandidates = Handlers<DragHandler>::Above(hit);

    bool caughtMotion = false;
    // The |= asks every candidate node, even after one has caught something; || would leave the
    // lists further up moving.
    for (const auto& candidate : _dragCandidates) caughtMotion |= candidate.Any(std::mem_fn(&DragHandler::CatchMotion));
    _pressed.TellEnabled(&PressHandler::OnPointerDown, _event);
    // Comes after OnPointerDown, so a control is first pressed and then let go, rather than left
    // pressed.
    if (caughtMotion) CancelClick();
  }

  void Move(const Touch& touch) {
    _event.position = touch.position;
    _event.delta = touch.delta;
    if (touch.delta == glm::vec2(0)) return;
    // BeginDrag empties the candidates, so a gesture begins at most one drag.
    if (!_dragCandidates.empty() && HasPassedThreshold()) BeginDrag();
    _dragged.TellEnabled(&DragHandler::OnDrag, _event);
  }

  void Release() {
    _event.delta = {};
    // Judged before the release, whose handlers may change what lies under the finger.
    const bool isClick = _mayClick && IsOverPressedNode();
    // The up comes before the click, as Control relies on: it notes here whether its holder
    // lifted.
    _pressed.TellAll(&PressHandler::OnPointerUp, _event);
    if (isClick) _pressed.TellEnabled(&PressHandler::OnPointerClick, _event);
    _dragged.TellAll(&DragHandler::OnEndDrag, _event);
  }

  void CancelClick() {
    // The exchange makes sure that the handlers hear of a cancellation once per gesture.
    if (std::exchange(_mayClick, false)) _pressed.TellAll(&PressHandler::OnClickCancelled, _event);
  }

 private:
  glm::vec2 Movement() const { return _event.position - _event.pressPosition; }

  bool HasPassedThreshold() const {
    // Only the nearest candidate can waive the threshold. With a threshold of 10, a movement of
    // (6, 8) has length 10 and passes.
    return glm::length(Movement()) >= static_cast<float>(PointerSystem::DragThreshold()) ||
           _dragCandidates.front().Any([](DragHandler& handler) { return !handler.UsesDragThreshold(); });
  }

  void BeginDrag() {
    const auto candidates = std::exchange(_dragCandidates, {});
    const auto taker = std::ranges::find_if(candidates, [this](const auto& candidate) {
      return candidate.Any([this](DragHandler& handler) { return handler.WantsDirection(Movement()); });
    });
    // If no candidate wants the direction, the nearest gets the drag anyway. Move has checked that
    // there is one.
    _dragged = taker == candidates.end() ? candidates.front() : *taker;
    CancelClick();
    _dragged.TellEnabled(&DragHandler::OnBeginDrag, _event);
  }

  bool IsOverPressedNode() const {
    // Without the null test, a pressed node that is gone would equal the null that PressTaker
    // returns over empty space, and count as a click.
    return _pressed.GetNode() && PointerSystem::PressTaker(_event.position) == _pressed.GetNode();
  }

  PointerEvent _event;
  Handlers<PressHandler> _pressed;
  std::vector<Handlers<DragHandler>> _dragCandidates;  // Until one of them has the drag.
  Handlers<DragHandler> _dragged;
  bool _mayClick = true;
};

PerRun<std::map<int, Gesture>> gestures;
PerRun<int> dragThreshold{10};

}  // namespace

Node* PointerSystem::PressTaker(glm::vec2 point) { return Handlers<PressHandler>::Nearest(Raycast(point)).GetNode(); }

int PointerSystem::DragThreshold() { return *dragThreshold; }

void PointerSystem::SetDragThreshold(int pixels) { *dragThreshold = pixels; }

bool PointerSystem::Scroll(glm::vec2 point, glm::vec2 notches) {
  // Asks from the nearest node upwards and stops at the first handler that takes the turn.
  return std::ranges::any_of(Handlers<DragHandler>::Above(Raycast(point)), [notches](const auto& handlers) {
    return handlers.Any([notches](DragHandler& handler) { return handler.OnWheel(notches); });
  });
}

void PointerSystem::Dispatch() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.IsStandIn()) continue;
    // An id that shows up without a Began gets an empty gesture, whose Move and Release reach
    // nobody.
    Gesture& gesture = (*gestures)[touch.id];
    switch (touch.phase) {
      case TouchPhase::Began:
        gesture.Press(touch);
        break;
      case TouchPhase::Held:
        gesture.Move(touch);
        break;
      case TouchPhase::Ended:
        gesture.Release();
        // The next touch with this id needs a fresh gesture, since a cancelled click is never
        // restored.
        gestures->erase(touch.id);
        break;
    }
  }
}

void PointerSystem::CancelClicks() {
  for (auto& [finger, gesture] : *gestures) gesture.CancelClick();
}

}  // namespace coloring
