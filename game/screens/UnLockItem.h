#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ComponentRegistry;
class GameObject;
}  // namespace engine

namespace drovelGame {

// One item of the result screen's unlock strip: the marker of a weapon still locked and of one
// this pass unlocked. Template fields: "objLock", "objUnLock".
class UnLockItem : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::GameObject> objLock;
  engine::Ref<engine::GameObject> objUnLock;
};

}  // namespace drovelGame
