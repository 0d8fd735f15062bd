#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ComponentRegistry;
}

namespace drovelGame {

// Tries a pickup in play: every virus death that does not pass the level may drop one extra
// pickup of kind `TestItem` (1 to 8; 0 none) from viruses of split level `MinVenomLevel` and up,
// with probability `Chance`. The last one created in the scene is the one read.
// Template fields: "TestItem", "MinVenomLevel", "Chance".
class ItemTest : public engine::Component {
 public:
  static void Register(engine::ComponentRegistry& registry);
  // The one in the scene, or none.
  static ItemTest* Instance() { return instance_.Get(); }

  int TestItem = 0;
  int MinVenomLevel = 3;
  float Chance = 1;

  void Awake() override { instance_ = this; }

 private:
  static engine::Ref<ItemTest> instance_;
};

}  // namespace drovelGame
