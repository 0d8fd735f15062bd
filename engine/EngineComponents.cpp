#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// Each engine module registers the component types a template may name.
void RegisterEngineComponents(ComponentRegistry& registry) {
  Rigidbody2D::Register(registry);
  CircleCollider2D::Register(registry);
  BoxCollider2D::Register(registry);
}

}  // namespace engine
