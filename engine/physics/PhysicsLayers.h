#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 physics layers: their names and which pairs of layers may touch. Every pair touches
// until told otherwise. Layer masks are ints with bit n standing for layer n.
class PhysicsLayers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kAllLayers = -1;

  // Starts with the engine's built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
  // 4 "Water", 5 "UI".
  PhysicsLayers();

  // -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  // "" for an unnamed or out-of-range layer.
  std::string LayerToName(int layer) const;
  void SetLayerName(int layer, std::string name);
  // The mask of the named layers; unknown names are logged and left out.
  int GetMask(std::initializer_list<std::string_view> names) const;

  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool Collides(int a, int b) const { return IsValid(a) && IsValid(b) && ((collides_[a] >> b) & 1u); }

  static bool InMask(int layer, int mask) { return IsValid(layer) && ((static_cast<uint32_t>(mask) >> layer) & 1u); }
  static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }

 private:
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> collides_;  // bit b of row a: layers a and b touch
};

}  // namespace engine
