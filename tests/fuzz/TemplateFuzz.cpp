// Object templates: any JSON tree built into objects with the engine's components, then destroyed.
#include "FuzzInput.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::RegisterEngineComponents(engine::ComponentRegistry::Instance());
  return QuietLog();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto node = nlohmann::json::parse(FuzzText(data, size), nullptr, /*allow_exceptions=*/false);
  if (node.is_discarded()) return 0;
  static engine::World world;
  engine::GameObject* root = world.templates().InstantiateNode(node, nullptr, "fuzz");
  world.DestroyImmediate(root);
  return 0;
}
