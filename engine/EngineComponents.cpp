#include "engine/core/ComponentRegistry.h"

namespace engine {

// Each engine module registers the component types a template may name.
void RegisterEngineComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace engine
