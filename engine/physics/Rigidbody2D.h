#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class ComponentRegistry;
struct PhysicsBody;

// Values as the templates write them.
enum class RigidbodyType2D : uint8_t { Dynamic = 0, Kinematic = 1, Static = 2 };

// Makes its object a physics body; there is no gravity. The object's colliders belong to it.
// - Dynamic: moved by its velocity and pushed out of solid colliders; the transform follows it after
//   every physics step. Every dynamic body weighs 1.
// - Kinematic: moved by its velocity only, never pushed; it meets dynamic bodies only, unless it
//   has full kinematic contacts: then it meets every body, and hears its solid contacts as a
//   dynamic body would (the same begin, end, normal and points), still never pushed. Its contacts
//   are found by the engine, outside the physics library, so that a crowd of such bodies that
//   ignore each other costs little.
// - Static: does not move by itself; it meets dynamic bodies only.
// Setting the transform of any body moves it there before the next physics step (a teleport that
// keeps the velocity).
class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  // World units per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // A body that is not simulated has no contacts and is invisible to queries.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  bool useFullKinematicContacts() const { return useFullKinematicContacts_; }
  void SetUseFullKinematicContacts(bool full);

  void OnEnable() override;
  void OnDisable() override;
  ~Rigidbody2D() override;

  // Template fields: "bodyType" (0 Dynamic, 1 Kinematic, 2 Static, or the name), "velocity",
  // "angularVelocity", "simulated", "freezeRotation", "useFullKinematicContacts".
  static void Register(ComponentRegistry& registry);

 private:
  friend class Physics2D;

  // Where the physics world keeps this body; a copy is not registered anywhere.
  struct Link {
    PhysicsBody* body = nullptr;
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) { return *this; }
  };

  void SettingsChanged();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  Vec2 velocity_;
  float angularVelocity_ = 0;
  bool simulated_ = true;
  bool freezeRotation_ = false;
  bool useFullKinematicContacts_ = false;
  Link link_;
};

}  // namespace engine
