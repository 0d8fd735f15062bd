/*
 * Registers the component with its two marker objects, so that a template can fill them in by
 * field name.
 */
#include "game/screens/UnLockItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace drovelGame {

void UnLockItem::Register(engine::ComponentRegistry& registry) {
  registry.Register<UnLockItem>("UnLockItem")
      .Field("objLock", &UnLockItem::objLock)
      .Field("objUnLock", &UnLockItem::objUnLock);
}

}  // namespace drovelGame
