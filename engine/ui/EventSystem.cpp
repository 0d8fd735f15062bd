/*
 * Turns the single touch of each frame into pointer events on widgets. Process raycasts the touch
 * position, then sends the start of a touch to Press, its end to Release, and in frames other than
 * the last also updates hovering and dragging. The pointer_ record carries the pressed, dragged
 * and entered objects from one frame to the next. Handlers run arbitrary code that may destroy
 * objects, so targets are kept as weak references and read again after a call.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GuardedCall.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {
namespace {

template <typename Handler>
bool CanHandle(const GameObject& object) {
  // An object whose only matching components are disabled does not count, so the search upwards
  // goes on to its parent.
  for (const auto& component : object.components()) {
    if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
  }
  return false;
}

// Runs `call` on every enabled component of the object implementing the handler. Handlers may
// add components or destroy the object, so indices are used and the object's life is checked.
template <typename Handler, typename Call>
void Execute(GameObject* object, const char* name, Call call) {
  const Ref<GameObject> alive(object);
  // The reference is tested before the object is touched, and the size is read anew on each pass
  // because a handler may have added components.
  for (size_t i = 0; alive && i < object->components().size(); ++i) {
    Component* component = object->components()[i].get();
    auto* handler = dynamic_cast<Handler*>(component);
    if (!handler || !component->IsActiveAndEnabled()) continue;
    GuardedCall(*component, name, [&] { call(*handler); });
  }
}

// The first object from `object` upward that handles the event.
template <typename Handler>
GameObject* HandlerAbove(GameObject* object) {
  for (GameObject* at = object; at; at = at->parent()) {
    // The nearest handler wins: a touch on a label inside a button reaches the button if the label
    // handles nothing itself.
    if (CanHandle<Handler>(*at)) return at;
  }
  return nullptr;
}

// The object that handled the event; the handler may have destroyed it (then null).
template <typename Handler, typename Call>
Ref<GameObject> ExecuteAbove(GameObject* object, const char* name, Call call) {
  const Ref<GameObject> handler(HandlerAbove<Handler>(object));
  if (GameObject* o = handler.Get()) Execute<Handler>(o, name, call);
  return handler;
}

bool IsAncestorOrSelf(const GameObject& ancestor, const GameObject* object) {
  for (; object; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

GameObject* CommonAncestor(GameObject* a, GameObject* b) {
  // Climbing from a, the first object that is also above b, or is b, is the innermost shared one;
  // objects in separate trees give null.
  for (GameObject* at = a; at; at = at->parent()) {
    if (IsAncestorOrSelf(*at, b)) return at;
  }
  return nullptr;
}

}  // namespace

void EventSystem::Process(const Input& input) {
  if (!input.touching()) {
    overUI_ = false;
    pressOverUI_ = false;
    return;
  }
  const Touch& touch = input.touch();
  pointer_.position = touch.position;
  pointer_.delta = touch.deltaPosition;
  hits_.clear();
  ui_.Raycast(touch.position, hits_);
  pointer_.currentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
  // With no hit the result is a blank one, so the position is filled in here for handlers that
  // read it.
  pointer_.currentRaycast.screenPosition = touch.position;
  overUI_ = !hits_.empty();
  GameObject* over = pointer_.currentRaycast.gameObject.Get();

  if (touch.phase == TouchPhase::Began) Press(over);
  if (touch.phase == TouchPhase::Ended) {
    Release(over);
  } else {
    // Read again instead of using over, since a handler run by Press may have destroyed that
    // object. The frame of the press comes through here too.
    EnterAndExit(pointer_.currentRaycast.gameObject.Get());
    Drag();
  }
}

void EventSystem::Press(GameObject* over) {
  pointer_.eligibleForClick = true;
  // A zero delta makes Drag return early in the frame of the press, so a drag cannot begin before
  // the finger has moved.
  pointer_.delta = {};
  pointer_.dragging = false;
  // Reset for every press and before any handler runs, so a handler that turns the threshold off
  // does so for this touch only.
  pointer_.useDragThreshold = true;
  pointer_.pressPosition = pointer_.position;
  pointer_.pressRaycast = pointer_.currentRaycast;
  pressOverUI_ = overUI_;

  // A press anywhere but on the selected widget deselects it; a selectable pressed selects itself.
  GameObject* selectable = HandlerAbove<Selectable>(over);
  // Compares the nearest selectable, not the touched object itself, so pressing a child of the
  // selected widget keeps the selection.
  if (selectable != selected_.Get()) selected_.Reset();

  if (pointer_.pointerEnter.Get() != over) EnterAndExit(over);
  over = pointer_.currentRaycast.gameObject.Get();  // a handler may have destroyed it
  const Ref<GameObject> pressed = ExecuteAbove<IPointerDownHandler>(
      over, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
  // The press belongs to the object that took the pointer down. If there was none, or it was
  // destroyed, the nearest click handler is taken, so a widget that handles only clicks can still
  // be clicked.
  pointer_.pointerPress =
      pressed.IsAlive() ? pressed
                        : Ref<GameObject>(HandlerAbove<IPointerClickHandler>(pointer_.currentRaycast.gameObject.Get()));
  // Looked up separately from the press, so a button inside a scrolling area can hold the press
  // while the area is the one to be dragged.
  pointer_.pointerDrag = HandlerAbove<IDragHandler>(pointer_.currentRaycast.gameObject.Get());
  if (GameObject* drag = pointer_.pointerDrag.Get()) {
    Execute<IInitializePotentialDragHandler>(
        drag, "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
  }
}

void EventSystem::Release(GameObject* over) {
  GameObject* pressed = pointer_.pointerPress.Get();
  if (pressed)
    Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
  // Both are read again because the pointer-up handler may have destroyed either.
  pressed = pointer_.pointerPress.Get();
  over = pointer_.currentRaycast.gameObject.Get();
  // A click needs the release to lead to the same object as the press. Sliding from a button's
  // label to its edge still clicks; sliding off the button does not.
  if (pressed && pointer_.eligibleForClick && pressed == HandlerAbove<IPointerClickHandler>(over)) {
    Execute<IPointerClickHandler>(pressed, "OnPointerClick",
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
  }
  pointer_.eligibleForClick = false;
  pointer_.pointerPress.Reset();
  // The end of a drag is sent only if its beginning was, so a touch that stayed within the
  // threshold gets neither.
  if (GameObject* drag = pointer_.pointerDrag.Get(); drag && pointer_.dragging) {
    Execute<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
  }
  pointer_.dragging = false;
  pointer_.pointerDrag.Reset();
  // A lifted finger is over nothing.
  EnterAndExit(nullptr);
}

void EventSystem::Drag() {
  GameObject* drag = pointer_.pointerDrag.Get();
  if (!drag || pointer_.delta == Vec2{}) return;
  if (!pointer_.dragging) {
    // Both sides are squared, which spares a square root. With a threshold of 10, a move of (6, 8)
    // has a squared length of 100, not below 100, so the drag begins.
    const float threshold = dragThreshold * dragThreshold;
    if (pointer_.useDragThreshold && (pointer_.pressPosition - pointer_.position).SqrLength() < threshold) return;
    Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
    pointer_.dragging = true;
  }
  // The drag takes the touch from a different press handler: it is released without a click.
  if (GameObject* pressed = pointer_.pointerPress.Get(); pressed && pressed != pointer_.pointerDrag.Get()) {
    Execute<IPointerUpHandler>(pressed, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    pointer_.eligibleForClick = false;
    // With the press cleared, Release sends no second pointer-up and no click for this touch.
    pointer_.pointerPress.Reset();
  }
  if (GameObject* still = pointer_.pointerDrag.Get()) {
    Execute<IDragHandler>(still, "OnDrag", [&](IDragHandler& h) { h.OnDrag(pointer_); });
  }
}

void EventSystem::EnterAndExit(GameObject* newTarget) {
  GameObject* entered = pointer_.pointerEnter.Get();
  // A null target goes on even when the entered object is already gone, so that its surviving
  // ancestors in hovered still get their exit.
  if (entered == newTarget && newTarget) return;
  // Handlers may destroy anything, so what is kept across them is held weakly.
  const Ref<GameObject> target(newTarget);
  // Objects in both chains stay entered; the rest of the old chain is left, the new one entered.
  const Ref<GameObject> common(newTarget && entered ? CommonAncestor(entered, newTarget) : nullptr);
  // The list is taken out and rebuilt, so exit handlers do not run while pointer_.hovered is being
  // iterated.
  auto hovered = std::move(pointer_.hovered);
  pointer_.hovered.clear();
  for (auto& object : hovered) {
    GameObject* o = object.Get();
    if (!o) continue;
    // For a move between two buttons on one panel, the panel and everything above it stay entered
    // and hear neither exit nor enter.
    if (common && IsAncestorOrSelf(*o, common.Get())) {
      pointer_.hovered.push_back(object);
      continue;
    }
    Execute<IPointerExitHandler>(o, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
  }
  pointer_.pointerEnter = target;
  std::vector<Ref<GameObject>> chain;
  // Runs from the target up to just below the common ancestor, or to the top of the tree when
  // there is none.
  for (GameObject* at = target.Get(); at && at != common.Get(); at = at->parent()) chain.emplace_back(at);
  // The new part goes in front of the kept ancestors, so hovered stays ordered from the innermost
  // object outwards.
  pointer_.hovered.insert(pointer_.hovered.begin(), chain.begin(), chain.end());
  for (const auto& object : chain) {
    // An earlier enter handler in this loop may have destroyed an object further along the chain.
    if (GameObject* o = object.Get()) {
      Execute<IPointerEnterHandler>(o, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
    }
  }
}

}  // namespace engine
