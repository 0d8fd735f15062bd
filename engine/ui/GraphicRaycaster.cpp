#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void GraphicRaycaster::Register(ComponentRegistry& registry) {
  registry.Register<GraphicRaycaster>("GraphicRaycaster");
}

void GraphicRaycaster::Awake() {
  // Either may be added first; whichever wakes second makes the link.
  if (Canvas* canvas = gameObject().GetComponent<Canvas>()) canvas->raycaster_ = this;
}

}  // namespace engine
