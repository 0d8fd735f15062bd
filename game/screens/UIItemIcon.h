#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ComponentRegistry;
class RectTransform;
}  // namespace engine

namespace drovelGame {

// The battle HUD's column of running pickups and boosters: every frame each icon slides toward
// its slot, so that the later icons close up when one goes.
// Template fields: "GridSize", "ApproachSpeed".
class UIItemIcon : public engine::Component {
 public:
  // Slot i lies at i * GridSize + kFirstSlot.
  static constexpr engine::Vec2 kFirstSlot{0, 550};

  static void Register(engine::ComponentRegistry& registry);

  engine::Vec2 GridSize{0, -130};
  float ApproachSpeed = 4;

  // Makes `icon` the column's last child, placed at once at its slot.
  void AppendChild(engine::GameObject& icon);

  void Awake() override;
  void Update() override;

 private:
  static engine::Vec2 Slot(int index, engine::Vec2 grid) {
    return engine::Vec2{grid.x * index, grid.y * index} + kFirstSlot;
  }

  engine::Ref<engine::RectTransform> _rectTran;
};

}  // namespace drovelGame
