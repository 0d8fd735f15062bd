#include "engine/ui/RectMask.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::Register(ComponentRegistry& registry) { registry.Register<RectMask>("RectMask"); }

void RectMask::Awake() { RectTransform::Of(gameObject()).links().mask = this; }

void RectMask::OnDestroy() {
  if (RectTransform* rt = RectTransform::Find(gameObject()); rt && rt->links().mask == this) rt->links().mask.Reset();
}

}  // namespace engine
