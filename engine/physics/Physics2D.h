#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/ShapeIndex.h"
#include "engine/physics/TriggerPairs.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class b2World;

namespace engine {

class Collider;
class ContactDispatcher;
class ContactRules;
class GameObject;
class Rigidbody2D;
struct PhysicsBody;

// The world's 2D physics: bodies and colliders of the live objects, the layer matrix, queries, and
// the fixed step that the frame loop runs after FixedUpdate.
//
// A step: transforms the game moved are pushed to their bodies; the bodies move; dynamic and
// kinematic bodies write their pose back to their transforms; the trigger pairs are found at the
// new poses (see TriggerPairs); then the contacts of the step are reported (see ContactDispatcher).
// Solid contacts are the physics library's, from the poses at the start of the step. Nothing is reported from inside
// the physics library's step, so a callback may change anything, deactivation and destruction included.
//
// Queries see every collider of an active object that is enabled and simulated, triggers included,
// at the object's current transform. Results are written into the caller's buffer, which bounds
// their number.
class Physics2D {
 public:
  static constexpr int kAllLayers = PhysicsLayers::kAllLayers;

  Physics2D();
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  PhysicsLayers& layers() { return *layers_; }
  const PhysicsLayers& layers() const { return *layers_; }
  int NameToLayer(std::string_view name) const { return layers_->NameToLayer(name); }
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const { return layers_->GetIgnoreLayerCollision(a, b); }

  // Colliders crossed by the segment, nearest first; returns how many were written. A collider the
  // segment starts inside is not crossed.
  int LineCast(Vec2 from, Vec2 to, int layerMask, std::span<RaycastHit2D> hits);
  int Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask, std::span<RaycastHit2D> hits);
  // Colliders overlapping the shape, in creation order; returns how many were written.
  int OverlapCircle(Vec2 center, float radius, int layerMask, std::span<Collider*> results);
  // `angle` in degrees.
  int OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask, std::span<Collider*> results);
  // The axis-aligned rectangle between two corners.
  int OverlapArea(Vec2 cornerA, Vec2 cornerB, int layerMask, std::span<Collider*> results);

  // Brings every body in line with its transform now (queries and steps do it themselves).
  void SyncTransforms();
  // One fixed step of `seconds` (scaled time).
  void Step(float seconds);
  // From now on nothing is reported (the world is being torn down).
  void SilenceContacts();

 private:
  friend class Collider;
  friend class Rigidbody2D;

  void AddCollider(Collider& collider);
  // `deliver`: report the ends of its contacts now (not from a destructor).
  void RemoveCollider(Collider& collider, bool deliver = true);
  void RefreshCollider(Collider& collider);
  void RefilterCollider(Collider& collider);
  void AttachRigidbody(Rigidbody2D& rigidbody);
  void DetachRigidbody(Rigidbody2D& rigidbody, bool deliver = true);
  void RefreshRigidbody(Rigidbody2D& rigidbody);

  PhysicsBody& BodyFor(GameObject& object);
  // The library's body, made for the first fixture where the body is, at its velocity; and given up
  // with the last one, keeping the velocity.
  void CreateLibraryBody(PhysicsBody& body);
  void ReleaseLibraryBody(PhysicsBody& body);
  // Drops the body when nothing uses it any more; true when it was dropped.
  bool ReleaseIfUnused(PhysicsBody& body);
  // Takes the bodies dropped since out of the list of bodies, in one pass: before any walk of it.
  void RemoveReleasedBodies();
  // Builds the collider's shape for its body's scale: a fixture for a solid, nothing more for a
  // trigger or a solid of a body with full kinematic contacts.
  void BuildShape(Collider& collider);
  // Takes the shape away, ending its contacts.
  void DropShape(Collider& collider);
  // Whether the built shape is of the kind its settings now ask for.
  static bool BuiltAsAsked(const Collider& collider);
  void RebuildShape(Collider& collider);
  PlacedShape Placed(const Collider& collider) const;
  // Asks the memory for what the walks over every body read of the body's first collider.
  static void PrefetchCollider(const PhysicsBody& body);
  // Every built shape of an enabled body that the library does not hold: triggers, and the solids
  // of bodies with full kinematic contacts.
  template <typename Visit>
  void ForEachOwnShape(Visit visit);
  // Adds the body's built shapes, placed where it is, to the step's placed shapes.
  void PlaceColliders(const PhysicsBody& body);
  // Brings the bodies whose objects' placement changed in line, in creation order.
  void SyncMoved();
  // Queues the bodies of the objects below `object`, itself included: whether they hang below a
  // body changed.
  void QueueBodiesBelow(const GameObject& object);
  // The own shapes placed at their bodies' current poses, for queries: built on first use, and from
  // then on kept up to date as shapes come, go and move (Reindex).
  void IndexOwnShapes();
  // Puts the body's own shapes into the index where the body now is, and takes out those it no
  // longer has.
  void Reindex(const PhysicsBody& body);
  // The body's shapes came, went or changed: the index follows, and the step's placed shapes are out of date.
  void ShapesOfBodyChanged(const PhysicsBody& body);
  // The library simulates a body only while it is simulated and has solid shapes.
  void UpdateEnabled(PhysicsBody& body);
  // Bodies without solid shapes are left out of the library's step, where each would cost an island
  // of its own; they move by their velocities here.
  void MoveFreely(PhysicsBody& body, float seconds);
  // Puts the body at a pose (`angle` in radians, `axis` its cosine and sine), its library body too.
  void SetPose(PhysicsBody& body, Vec2 position, float angle, Vec2 axis);
  void ApplyBodySettings(PhysicsBody& body);
  void ApplyMass(PhysicsBody& body);
  void Refilter(PhysicsBody& body);
  // True when the body's shapes moved, changed or changed layer.
  bool SyncToBody(PhysicsBody& body);
  // Takes the step's move of the body, the library's or its own by velocity (a step of `seconds`),
  // into its transform; true when it moved.
  bool SyncFromBody(PhysicsBody& body, float seconds);
  int CollectOverlaps(const PlacedShape& query, int layerMask, std::span<Collider*> results);
  // The library's fixtures are counted by layer, so that queries of layers without any skip the library.
  void CountFixtures(int layer, int change);
  bool LibraryHoldsAny(int layerMask) const { return (layersWithFixtures_ & static_cast<uint32_t>(layerMask)) != 0; }

  std::unique_ptr<PhysicsLayers> layers_;
  std::unique_ptr<ContactRules> rules_;
  std::unique_ptr<ContactDispatcher> dispatcher_;
  std::unique_ptr<b2World> world_;
  TriggerPairs triggerPairs_;
  std::vector<TriggerPairs::Entry> placed_;           // scratch of a step
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;  // in creation order
  std::vector<size_t> released_;                      // places in `bodies_` of bodies dropped since the last walk
  std::unordered_map<const GameObject*, PhysicsBody*> bodyOf_;
  uint64_t nextSequence_ = 1;
  std::vector<RaycastHit2D> rayScratch_;
  struct Overlap {
    uint64_t sequence = 0;
    Collider* collider = nullptr;
  };
  std::vector<Overlap> overlapScratch_;
  std::vector<PhysicsBody*> moved_;  // bodies whose objects' placement changed since the last sync
  uint64_t nextBodyOrder_ = 0;
  ShapeIndex ownShapes_;
  bool ownShapesIndexed_ = false;  // by the first query, and kept up to date from then on
  bool placedCurrent_ = false;     // `placed_` still shows every shape where it is
  std::array<int, PhysicsLayers::kCount> fixturesOnLayer_{};
  uint32_t layersWithFixtures_ = 0;
};

}  // namespace engine
