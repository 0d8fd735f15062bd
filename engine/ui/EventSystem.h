#pragma once

#include "engine/core/Object.h"
#include "engine/ui/PointerEvent.h"

#include <vector>

namespace engine {

class GameObject;
class Input;
class UiSystem;

// Turns the finger into pointer events for the widgets, once per frame at the start of the
// frame, before any Update, so that widgets take a touch before the play field reads it.
//
// Each frame the finger is down, the canvases are raycast at its position and the topmost
// widget (by canvas sorting order, then drawing order: a later sibling is on top) is the
// target; what lies beneath it gets nothing. At the press the target's chain gets enter and the
// first press handler gets down; when the finger moves past `dragThreshold` the first drag
// handler of the press target begins dragging (and a different press handler then gets up and
// loses the click); at the release the press handler gets up, then click if the finger is over
// it still, then the drag ends and every entered object gets exit.
class EventSystem {
 public:
  explicit EventSystem(UiSystem& ui) : ui_(ui) {}

  // Screen pixels the finger must move before a drag begins.
  float dragThreshold = 10;

  void Process(const Input& input);

  // The finger is on the screen this frame over a widget that takes touches.
  bool IsPointerOverUI() const { return overUI_; }
  // The current touch (or the one lifted this frame) began over a widget that takes touches.
  bool touchBeganOverUI() const { return pressOverUI_; }

  // The selectable the last press chose (an input field being edited, say); null for none.
  GameObject* selected() const { return selected_.Get(); }
  void SetSelected(GameObject* object) { selected_ = object; }

 private:
  void Press(GameObject* over);
  void Release(GameObject* over);
  void Drag();
  void EnterAndExit(GameObject* newTarget);

  UiSystem& ui_;
  PointerEvent pointer_;
  std::vector<RaycastResult> hits_;
  Ref<GameObject> selected_;
  bool overUI_ = false;
  bool pressOverUI_ = false;
};

}  // namespace engine
