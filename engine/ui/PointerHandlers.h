#pragma once

namespace engine {

struct PointerEvent;

// Interfaces a component implements to hear the finger. A press, release, click and the drag
// events go to the first object from the touched widget upward that has an enabled component
// implementing the interface; enter and exit go to every object of the widget's chain that the
// finger enters or leaves.

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

// Sent to the object that took the press, wherever the finger is lifted.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};

// Sent when the finger is lifted over the object that took the press and no drag took it away.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& event) = 0;
};

// Sent at the press to the object that would handle a drag of this touch.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};

// Sent every frame the finger moves while dragging. An object handles dragging (and so takes
// the touch from a press handler below the threshold) by implementing this one.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};

}  // namespace engine
