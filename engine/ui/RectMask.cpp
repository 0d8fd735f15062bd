/*
 * Enters the mask into its object's rectangle on waking, adding a RectTransform if the object has
 * none.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::Register(ComponentRegistry& registry) { registry.Register<RectMask>("RectMask"); }

void RectMask::Awake() { link_.Link(*this, &RectTransform::Links::mask); }

}  // namespace engine
