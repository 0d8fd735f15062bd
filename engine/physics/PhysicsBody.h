#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Collider;
class GameObject;

// The physics world's record of one object with colliders or a rigidbody: its pose and velocity,
// its Box2D body while it has solid shapes there, and the transform values the body was last
// brought in line with, so that a change on either side is seen. A body without fixtures is left out
// of the library's world, whose every step walks all of its bodies; the engine alone moves and
// places such a body.
// It observes its object's transform and joins the world's list of bodies to bring in line when
// the object's placement changes, so a sync costs what moved, not every body.
struct alignas(64) PhysicsBody final : TransformObserver {
  void PlacementChanged() override {
    if (queued || writingBack) return;
    queued = true;
    moved->push_back(this);
  }

  // What the walks over every body read comes first, in two cache lines (the body is aligned to
  // them, see kWalkedBytes); the rest is read when a body changes, or moves by its velocity.
  static constexpr uintptr_t kWalkedBytes = 128;
  GameObject* object = nullptr;
  std::vector<PhysicsBody*>* moved = nullptr;  // the world's list of bodies to bring in line
  std::vector<Collider*> colliders;            // the live ones, in the order they came
  Collider* leadCollider = nullptr;            // the first of them: the walks ask for it ahead
  // The rigidbody's settings as last taken up (see TakeSettings), read here rather than from the
  // component, and the body's state. In the first line, with what a moved transform's notice reads.
  RigidbodyType2D bodyType = RigidbodyType2D::Static;
  bool isSimulated = true;
  bool fullKinematicContacts = false;
  bool queued = false;          // in the world's list of bodies to bring in line
  bool writingBack = false;     // the step is putting its pose into the transform
  bool inLibraryWorld = false;  // has a library body, `body`
  bool inLibraryStep = false;   // the library simulates it: it is simulated and has fixtures
  bool drifts = false;          // moved here by its velocity instead (see Physics2D::MoveFreely)

  // The body's pose.
  Vec2 posePosition;
  Vec2 poseAxis{1, 0};  // the body's x axis in the world: the angle's (cos, sin)
  float poseAngle = 0;  // radians

  Vec2 position;       // transform world position, as last synced
  float rotation = 0;  // transform world rotation in degrees, as last synced
  Vec2 scale{1, 1};    // transform world scale the shapes were built for
  const GameObject* parent = nullptr;
  int layer = 0;
  bool underBody = false;                               // an ancestor object has a body too, as of the last sync
  uint64_t familyVersion = kFamilyDue;                  // the world's re-parentings when `underBody` was found
  static constexpr uint64_t kFamilyDue = ~uint64_t{0};  // `underBody` is to be found again

  b2Body* body = nullptr;  // while it has fixtures
  int fixtures = 0;
  uint64_t order = 0;                // creation order
  Rigidbody2D* rigidbody = nullptr;  // the live one, if any
  // The velocity while there is no library body (radians per second for the turn); a static body
  // has none.
  b2Vec2 ownVelocity{0, 0};
  float ownAngularVelocity = 0;

  // The live colliders. Most bodies have one, read from `leadCollider` without the list's own line.
  std::span<Collider* const> liveColliders() const {
    if (colliders.size() == 1) return {&leadCollider, 1};
    return colliders;
  }
  // Whether a walk reads past the first two lines: the library's body or the body's own velocity.
  bool walksPastHotLines() const { return inLibraryStep || drifts; }

  RigidbodyType2D type() const { return bodyType; }
  bool simulated() const { return isSimulated; }
  // A kinematic body with full contacts: its solids are the engine's, not the library's.
  bool sweptSolids() const { return bodyType == RigidbodyType2D::Kinematic && fullKinematicContacts; }
  // Meets bodies of every type (others meet only these).
  bool meetsEveryType() const { return bodyType == RigidbodyType2D::Dynamic || sweptSolids(); }

  // Takes up the settings of the rigidbody, or of none.
  void TakeSettings() {
    bodyType = rigidbody ? rigidbody->bodyType() : RigidbodyType2D::Static;
    isSimulated = !rigidbody || rigidbody->simulated();
    fullKinematicContacts = rigidbody && rigidbody->useFullKinematicContacts();
  }
  b2Vec2 linearVelocity() const { return body ? body->GetLinearVelocity() : ownVelocity; }
  float angularVelocity() const { return body ? body->GetAngularVelocity() : ownAngularVelocity; }
  void SetLinearVelocity(b2Vec2 velocity) {
    if (body) {
      body->SetLinearVelocity(velocity);  // a static body ignores it
    } else if (bodyType != RigidbodyType2D::Static) {
      ownVelocity = velocity;
    }
    UpdateDrift();
  }
  void SetAngularVelocity(float radiansPerSecond) {
    if (body) {
      body->SetAngularVelocity(radiansPerSecond);
    } else if (bodyType != RigidbodyType2D::Static) {
      ownAngularVelocity = radiansPerSecond;
    }
    UpdateDrift();
  }
  // After anything that may change the velocities or whether the library simulates the body.
  void UpdateDrift() {
    const b2Vec2 velocity = linearVelocity();
    drifts = bodyType != RigidbodyType2D::Static && isSimulated && !inLibraryStep &&
             (velocity.x != 0 || velocity.y != 0 || angularVelocity() != 0);
  }
};

// The records the library's user data point to.
inline PhysicsBody& BodyOf(b2Fixture& fixture) {
  return *reinterpret_cast<PhysicsBody*>(fixture.GetBody()->GetUserData().pointer);
}
inline Collider* ColliderOf(b2Fixture& fixture) { return reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

}  // namespace engine
