/*
 * Holds the layer names and a symmetric collision matrix, one 32-bit row per layer. Names resolve
 * by a linear search, on which the mask building relies, while setting a name or a pair with a
 * layer out of range logs a warning and changes nothing.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/core/Log.h"

namespace engine {

PhysicsLayers::PhysicsLayers() {
  collides_.fill(~0u);
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int layer = 0; layer < kCount; ++layer) {
    if (names_[layer] == name) return layer;
  }
  return -1;
}

std::string PhysicsLayers::LayerToName(int layer) const { return IsValid(layer) ? names_[layer] : std::string(); }

void PhysicsLayers::SetLayerName(int layer, std::string name) {
  if (!IsValid(layer)) {
    log::Warn("physics layer out of range: {}", layer);
    return;
  }
  names_[layer] = std::move(name);
}

int PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      log::Warn("unknown physics layer name: {}", name);
      continue;
    }
    // "Default" and "UI" give 1 | 32 = 33.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!IsValid(a) || !IsValid(b)) {
    log::Warn("physics layer out of range: {}, {}", a, b);
    return;
  }
  if (ignore) {
    // Both rows change together, so Collides answers the same for (a, b) and (b, a).
    collides_[a] &= ~(1u << b);
    collides_[b] &= ~(1u << a);
  } else {
    collides_[a] |= 1u << b;
    collides_[b] |= 1u << a;
  }
}

// A layer out of range collides with nothing, so it reads as ignored.
bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) const { return !Collides(a, b); }

}  // namespace engine
