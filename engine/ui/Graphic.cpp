/*
 * Ties a drawable widget to its object's rectangle on waking, and looks up that rectangle and the
 * canvas around it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// link_ is left out: the copy links itself in its own Awake.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      Tintable(other),
      raycastTarget(other.raycastTarget),
      color_(other.color_),
      tint_(other.tint_),
      material_(other.material_) {}

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return Canvas::Enclosing(gameObject()); }

void Graphic::Awake() { link_.Link(*this, &RectTransform::Links::graphic); }

}  // namespace engine
