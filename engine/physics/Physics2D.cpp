/*
 * Runs the 2D physics of a world on top of Box2D: it keeps one PhysicsBody per game object that
 * has a collider or a rigidbody, steps those bodies and answers line, circle and box queries.
 * Ordinary solids become Box2D fixtures, while triggers and swept solids, the "own shapes", get no
 * fixture and are paired and searched by the engine. Bodies whose transforms changed wait in
 * moved_; SyncMoved brings them up to date before a step or a query reads them, and Step writes
 * the results back. placed_ can be reused just while placedCurrent_ is set, and ownShapes_ is an
 * index made at the first query and updated through Reindex. Steps, syncs and refreshes run
 * between the dispatcher's Hold and Release, and deliver events afterwards.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ContactRules.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SolidContact.h"
#include "engine/util/Prefetch.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Boxes thinner than this cannot have their mass computed by the library.
constexpr float kThinnestHalfSize = 1e-3f;
// Keeps a query box of zero width or height from having no extent at all. It is smaller than the
// limit for fixtures because a query needs no mass.
constexpr float kThinnestQueryHalfSize = 1e-4f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }
bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2BodyType LibraryType(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      break;
  }
  return b2_staticBody;
}

// Creation order. It settles ties between hits at the same distance, so that results do not depend
// on the order in which the shapes were found.
bool BySequence(const Collider* a, const Collider* b) { return a->sequence() < b->sequence(); }

// The walks over every body ask the memory for a body this many bodies before its turn, and for
// what it will read elsewhere (its object, its first collider) half as far ahead, once the body
// itself has arrived: bodies, objects and colliders lie scattered over the heap.
constexpr size_t kPrefetchAhead = 8;

// What a sync reads of an object (its world, transform, layer and parent) lies in its first lines.
constexpr uintptr_t kObjectBytesRead = std::min<uintptr_t>(sizeof(GameObject), 4 * 64);

// The box is in the body's own space, so its angle is 0 here and the body's pose does the turning.
// A collider scaled to zero on one axis still gets a usable polygon through the clamp.
void FillBox(b2PolygonShape& box, const ColliderShape& shape) {
  box.SetAsBox(std::max(shape.halfSize.x, kThinnestHalfSize), std::max(shape.halfSize.y, kThinnestHalfSize),
               ToB2(shape.center), 0);
}

class RayCollector : public b2RayCastCallback {
 public:
  RayCollector(int layerMask, std::vector<RaycastHit2D>& hits) : layerMask_(layerMask), hits_(hits) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    // To Box2D, -1 means that this fixture is passed over and the ray goes on unchanged; returning
    // 0 would end the whole cast.
    if (!PhysicsLayers::InMask(BodyOf(*fixture).layer, layerMask_)) return -1;
    // The distance stays 0 for now; LineCast fills it in from the fraction for the hits it hands
    // out.
    hits_.push_back({ColliderOf(*fixture), ToVec2(point), ToVec2(normal), 0, fraction});
    return 1;  // every hit, not only the nearest
  }

 private:
  int layerMask_;
  std::vector<RaycastHit2D>& hits_;
};

// Hands each fixture whose bounds the box touches to `visit`.
template <typename Visit>
class FixtureQuery : public b2QueryCallback {
 public:
  explicit FixtureQuery(Visit visit) : visit_(std::move(visit)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    visit_(*fixture);
    // True asks the library to go on; false would end the query at the first fixture.
    return true;
  }

 private:
  Visit visit_;
};

}  // namespace

Physics2D::Physics2D()
    : layers_(std::make_unique<PhysicsLayers>()),
      rules_(std::make_unique<ContactRules>(*layers_)),
      dispatcher_(std::make_unique<ContactDispatcher>()),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  // The world keeps plain pointers to the filter and the listener, so both have to live as long as
  // it goes on using them.
  world_->SetContactFilter(rules_.get());
  world_->SetContactListener(dispatcher_.get());
  // Bodies moved by the game must never doze off; and, as in the engine the game was written for,
  // fast bodies are not swept between steps.
  world_->SetAllowSleeping(false);
  world_->SetContinuousPhysics(false);
}

// Defined here, where the types behind the unique_ptrs are complete, as their deletion requires.
Physics2D::~Physics2D() = default;

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  const bool valid = PhysicsLayers::IsValid(a) && PhysicsLayers::IsValid(b);
  // Refiltering touches all fixtures on both layers, so a call that changes nothing stops here.
  // The validity test comes first because an invalid layer must not be looked up.
  if (valid && layers_->GetIgnoreLayerCollision(a, b) == ignore) return;
  layers_->IgnoreLayerCollision(a, b, ignore);  // logs an invalid layer
  if (!valid) return;
  // Bodies released since the last walk still sit in bodies_ and have to go before it is walked.
  RemoveReleasedBodies();
  for (auto& body : bodies_) {
    if (body->layer == a || body->layer == b) Refilter(*body);
  }
}

// ---- placed shapes ----

void Physics2D::PrefetchCollider(const PhysicsBody& body) {
  if (!body.leadCollider) return;
  if (body.colliders.size() > 1) __builtin_prefetch(body.colliders.data());
  // Just the link is fetched: it holds the shape, the flags and the fixture, which is what the
  // walks read of a collider.
  PrefetchLines<sizeof(Collider::Link)>(&body.leadCollider->link_);
}

// Uses the body's pose, not the transform, so the answer is as fresh as the last sync. The
// collider must be attached, since link_.body is followed unchecked.
PlacedShape Physics2D::Placed(const Collider& collider) const {
  const PhysicsBody& body = *collider.link_.body;
  return PlacedShape::Place(collider.link_.shape, body.posePosition, body.poseAxis);
}

template <typename Visit>
void Physics2D::ForEachOwnShape(Visit visit) {
  RemoveReleasedBodies();
  for (auto& body : bodies_) {
    // Bodies that are not simulated are left out, just as Step leaves them out of placed_. The two
    // ways of filling the index therefore pick by the same tests.
    if (!body->simulated()) continue;
    for (Collider* collider : body->colliders) {
      const Collider::Link& link = collider->link_;
      if ((link.trigger || link.swept) && !link.shape.IsEmpty()) visit(*collider);
    }
  }
}

// ---- queries ----

int Physics2D::LineCast(Vec2 from, Vec2 to, int layerMask, std::span<RaycastHit2D> hits) {
  // Gathers hits from the library's fixtures and from the own shapes into one scratch list, then
  // hands out the nearest ones. Returns how many entries of hits were written; the rest are left
  // as they were.
  if (hits.empty()) return 0;
  if (!IsFinite(from) || !IsFinite(to)) {
    log::Warn("line cast with a non-finite end: ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y);
    return 0;
  }
  if (from == to) return 0;  // the library cannot cast a line of no length
  // A sync that finds moved bodies clears placedCurrent_, after which the index could no longer be
  // filled cheaply from placed_.
  IndexOwnShapes();          // before the sync, which then puts the moved shapes in place
  SyncTransforms();
  rayScratch_.clear();
  RayCollector solids(layerMask, rayScratch_);
  if (LibraryHoldsAny(layerMask)) world_->RayCast(&solids, ToB2(from), ToB2(to));
  // The index is searched by the box around the line, which for a slanted line takes in shapes far
  // from it. Intersect then makes the exact test.
  const Bounds2D span{{std::min(from.x, to.x), std::min(from.y, to.y)},
                      {std::max(from.x, to.x), std::max(from.y, to.y)}};
  ownShapes_.ForEach(span, layerMask, [&](Collider& own, const PlacedShape& placed, uint64_t) {
    if (const auto hit = Intersect(placed, from, to))
      rayScratch_.push_back({&own, hit->point, hit->normal, 0, hit->fraction});
  });
  // Only the nearest that fit are put in order: a line across a crowded field crosses hundreds.
  const size_t count = std::min(rayScratch_.size(), hits.size());
  std::partial_sort(rayScratch_.begin(), rayScratch_.begin() + static_cast<std::ptrdiff_t>(count), rayScratch_.end(),
                    [](const RaycastHit2D& a, const RaycastHit2D& b) {
                      return a.fraction != b.fraction ? a.fraction < b.fraction : BySequence(a.collider, b.collider);
                    });
  const float length = Vec2::Distance(from, to);
  for (size_t i = 0; i < count; ++i) {
    hits[i] = rayScratch_[i];
    hits[i].distance = rayScratch_[i].fraction * length;
  }
  return static_cast<int>(count);
}

int Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask, std::span<RaycastHit2D> hits) {
  // The direction's length does not matter: direction (3, 4) with distance 10 gives the unit (0.6,
  // 0.8) and a line ending 6 right of and 8 above the origin.
  const Vec2 unit = direction.Normalized();
  // Written as a negation so that a NaN distance is refused along with zero and negative ones. An
  // infinite distance passes, but gives a non-finite end that LineCast turns down with a warning.
  if (unit == Vec2{} || !(distance > 0)) return 0;
  return LineCast(origin, origin + unit * distance, layerMask, hits);
}

int Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask, std::span<Collider*> results) {
  // A radius of 0 is accepted and asks about a single point.
  if (!IsFinite(center) || !std::isfinite(radius) || radius < 0) {
    log::Warn("circle overlap with a bad centre or radius: ({}, {}) r {}", center.x, center.y, radius);
    return 0;
  }
  return CollectOverlaps(PlacedShape::Circle(center, radius), layerMask, results);
}

int Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask, std::span<Collider*> results) {
  if (!IsFinite(center) || !IsFinite(size) || !std::isfinite(angle)) {
    log::Warn("box overlap with a non-finite centre, size or angle: ({}, {})", center.x, center.y);
    return 0;
  }
  // Negative sizes count by their magnitude: a size of (-2, 0) becomes half sizes of 1 and 0.0001.
  const Vec2 halfSize{std::max(std::abs(size.x) * 0.5f, kThinnestQueryHalfSize),
                      std::max(std::abs(size.y) * 0.5f, kThinnestQueryHalfSize)};
  return CollectOverlaps(PlacedShape::Box(center, halfSize, angle * kDegToRad), layerMask, results);
}

// Any two opposite corners will do, in either order: (3, 1) and (1, 5) give a size of (2, 4)
// around the centre (2, 3).
int Physics2D::OverlapArea(Vec2 cornerA, Vec2 cornerB, int layerMask, std::span<Collider*> results) {
  const Vec2 size{std::abs(cornerB.x - cornerA.x), std::abs(cornerB.y - cornerA.y)};
  return OverlapBox((cornerA + cornerB) * 0.5f, size, 0, layerMask, results);
}

// Shared by the overlap queries. When more shapes overlap than fit, the ones created first win,
// and the results come out in creation order whichever of the two sources found them.
int Physics2D::CollectOverlaps(const PlacedShape& query, int layerMask, std::span<Collider*> results) {
  if (results.empty()) return 0;
  IndexOwnShapes();  // before the sync, which then puts the moved shapes in place
  SyncTransforms();
  overlapScratch_.clear();
  const Bounds2D bounds = query.bounds();
  const auto bySequence = [](const Overlap& a, const Overlap& b) { return a.sequence < b.sequence; };
  // Only the first ones by creation order fit. Once twice as many are found, the later half is
  // dropped, and a shape made after the last one kept is no longer tested: a scan of a crowd
  // meets ten times what it keeps.
  const size_t wanted = results.size();
  // The highest value lets everything through until the first cut has set a real limit.
  uint64_t lastKept = UINT64_MAX;
  auto consider = [&](Collider& collider, const PlacedShape& placed, uint64_t sequence) {
    // The sequence is compared first because it is far cheaper than the exact overlap test.
    if (sequence > lastKept || !Overlaps(query, placed)) return;
    overlapScratch_.push_back({sequence, &collider});
    if (overlapScratch_.size() < 2 * wanted) return;
    // With room for 3 results, the sixth find sets off a cut: the third oldest lands at index 2,
    // its sequence becomes the limit and the three younger finds are dropped. Cutting at twice the
    // room, not at each find, spreads the cost of nth_element.
    const auto last = overlapScratch_.begin() + static_cast<std::ptrdiff_t>(wanted - 1);
    std::nth_element(overlapScratch_.begin(), last, overlapScratch_.end(), bySequence);
    lastKept = last->sequence;
    overlapScratch_.resize(wanted);
  };
  FixtureQuery solids([&](b2Fixture& fixture) {
    Collider& collider = *ColliderOf(fixture);
    if (!PhysicsLayers::InMask(collider.link_.body->layer, layerMask)) return;
    const PlacedShape placed = Placed(collider);
    // The library searches with bounds that are somewhat larger than the shapes, so the tight
    // bounds are compared before the exact test.
    if (placed.bounds().Overlaps(bounds)) consider(collider, placed, collider.sequence());
  });
  if (LibraryHoldsAny(layerMask)) world_->QueryAABB(&solids, b2AABB{ToB2(bounds.min), ToB2(bounds.max)});
  ownShapes_.ForEach(bounds, layerMask, consider);
  const size_t count = std::min(overlapScratch_.size(), results.size());
  const auto end = overlapScratch_.begin() + static_cast<std::ptrdiff_t>(count);
  // Brings the oldest finds to the front without ordering the rest, so that the sort below handles
  // just those that are handed out.
  if (count < overlapScratch_.size()) std::nth_element(overlapScratch_.begin(), end, overlapScratch_.end(), bySequence);
  std::sort(overlapScratch_.begin(), end, bySequence);
  for (size_t i = 0; i < count; ++i) results[i] = overlapScratch_[i].collider;
  return static_cast<int>(count);
}

// Fills the index once, at the first query. Until then the flag is down and Reindex is skipped, so
// stepping does not pay for an index that nobody has asked for.
void Physics2D::IndexOwnShapes() {
  if (ownShapesIndexed_) return;
  ownShapesIndexed_ = true;
  ownShapes_.Clear();
  if (placedCurrent_) {  // nothing changed since the step placed every shape
    // placed_ holds ordinary solids too; those are found through the library and would be reported
    // twice if they were indexed here.
    for (const TriggerPairs::Entry& entry : placed_) {
      if (entry.trigger || entry.swept) ownShapes_.Put(entry.layer, *entry.collider, entry.shape);
    }
  } else {
    ForEachOwnShape(
        [&](Collider& collider) { ownShapes_.Put(collider.link_.body->layer, collider, Placed(collider)); });
  }
}

// ---- stepping ----

void Physics2D::SyncTransforms() {
  // Delivery waits until SyncMoved has finished and emptied moved_, so whatever it sets off does
  // not run in the middle of a walk over the bodies.
  if (moved_.empty()) return;
  dispatcher_->Hold();
  SyncMoved();
  dispatcher_->Release();
  dispatcher_->DeliverPending();
}

// Brings the bodies in moved_ in line with their objects. Both branches go in creation order, so
// the choice between them affects speed and not the outcome. It delivers no events itself; the
// callers hold and release the dispatcher around it.
void Physics2D::SyncMoved() {
  if (moved_.empty()) return;
  placedCurrent_ = false;
  // Has to come before the size is compared and the list walked, since released bodies still take
  // up places in it.
  RemoveReleasedBodies();
  auto sync = [&](PhysicsBody& body) {
    if (SyncToBody(body) && ownShapesIndexed_) Reindex(body);
  };
  // With 100 bodies, 13 moved ones give 104 and the whole list is walked; 12 give 96 and just
  // those 12 are sorted and synced.
  if (moved_.size() * 8 >= bodies_.size()) {  // most of them: a walk in order beats a sort
    const size_t count = bodies_.size();
    for (size_t i = 0; i < count; ++i) {
      if (i + 2 * kPrefetchAhead < count) {
        PrefetchLines<PhysicsBody::kWalkedBytes>(bodies_[i + 2 * kPrefetchAhead].get());
      }
      if (i + kPrefetchAhead < count) {
        const PhysicsBody& soon = *bodies_[i + kPrefetchAhead];
        if (soon.queued) {
          PrefetchLines<kObjectBytesRead>(soon.object);
          PrefetchCollider(soon);
        }
      }
      // Where the index keeps the first collider: its link has arrived by now.
      if (i + kPrefetchAhead / 2 < count && ownShapesIndexed_) {
        const PhysicsBody& sooner = *bodies_[i + kPrefetchAhead / 2];
        if (sooner.queued && sooner.leadCollider) ownShapes_.Prefetch(*sooner.leadCollider);
      }
      // The queued flag stands for membership of moved_, so this walk picks out the same bodies as
      // the other branch.
      if (bodies_[i]->queued) sync(*bodies_[i]);
    }
  } else {
    std::sort(moved_.begin(), moved_.end(),
              [](const PhysicsBody* a, const PhysicsBody* b) { return a->order < b->order; });
    for (PhysicsBody* body : moved_) sync(*body);
  }
  // SyncToBody has already lowered the queued flag of these bodies, so the list and the flags
  // agree again.
  moved_.clear();
}

// Puts the body's own shapes at their present place in the index, or takes them out when the body
// is no longer simulated, the shape is empty or the collider has become an ordinary solid.
void Physics2D::Reindex(const PhysicsBody& body) {
  for (Collider* collider : body.liveColliders()) {
    const Collider::Link& link = collider->link_;
    if (body.simulated() && (link.trigger || link.swept) && !link.shape.IsEmpty()) {
      ownShapes_.Put(body.layer, *collider, Placed(*collider));
    } else {
      ownShapes_.Erase(*collider);
    }
  }
}

// To be called after a collider or setting has changed outside a sync: placed_ no longer matches,
// and an existing index needs this body's shapes anew.
void Physics2D::ShapesOfBodyChanged(const PhysicsBody& body) {
  placedCurrent_ = false;
  if (ownShapesIndexed_) Reindex(body);
}

void Physics2D::Step(float seconds) {
  // Refuses zero, negative and NaN lengths, the last because no comparison with NaN is true.
  if (!(seconds > 0)) return;
  dispatcher_->Hold();
  // SyncMoved and not SyncTransforms, so that nothing is delivered before the step is complete.
  SyncMoved();
  world_->Step(seconds, kVelocityIterations, kPositionIterations);
  // One walk of the bodies after the library's: each is moved, written back, re-indexed and placed.
  placed_.clear();
  // Needed although SyncMoved does the same, because SyncMoved returns early when nothing has
  // moved.
  RemoveReleasedBodies();
  const size_t count = bodies_.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + 2 * kPrefetchAhead < count) PrefetchLines<PhysicsBody::kWalkedBytes>(bodies_[i + 2 * kPrefetchAhead].get());
    if (i + kPrefetchAhead < count) {
      const PhysicsBody& soon = *bodies_[i + kPrefetchAhead];
      PrefetchCollider(soon);
      if (soon.walksPastHotLines())
        __builtin_prefetch(reinterpret_cast<const char*>(&soon) + PhysicsBody::kWalkedBytes);
    }
    PhysicsBody& body = *bodies_[i];
    if (!body.simulated()) continue;
    // The new pose must be in the body before its shapes are indexed and placed. A body at rest
    // returns false and keeps its index entries, yet is still placed below.
    if (SyncFromBody(body, seconds) && ownShapesIndexed_) Reindex(body);
    PlaceColliders(body);
  }
  // Set after the whole walk, when placed_ holds the shapes of all simulated bodies. Syncs, shape
  // changes and removals clear it again.
  placedCurrent_ = true;
  // Pairs are looked for after all bodies have moved, so that no pair is judged with one shape at
  // its old place and the other at its new one.
  triggerPairs_.Update(placed_, *rules_, *dispatcher_);
  dispatcher_->Release();
  dispatcher_->DeliverStep();
}

// Moves a body that the library does not step, by velocity times time: at 5 units per second, a
// step of 0.02 seconds adds 0.1.
void Physics2D::MoveFreely(PhysicsBody& body, float seconds) {
  const b2Vec2 velocity = body.linearVelocity();
  const float angle = body.poseAngle + seconds * body.angularVelocity();
  // An angle with the same bits keeps its axis, which saves the sine and cosine for bodies that do
  // not turn and leaves their axis exactly as it was.
  const Vec2 axis = std::bit_cast<uint32_t>(angle) == std::bit_cast<uint32_t>(body.poseAngle)
                        ? body.poseAxis
                        : Vec2{std::cos(angle), std::sin(angle)};
  SetPose(body, {body.posePosition.x + seconds * velocity.x, body.posePosition.y + seconds * velocity.y}, angle, axis);
}

// The angle is in radians and the axis must be its cosine and sine. Nothing here checks that they
// agree, and shapes are placed by the axis while the library goes by the angle.
void Physics2D::SetPose(PhysicsBody& body, Vec2 position, float angle, Vec2 axis) {
  body.posePosition = position;
  body.poseAngle = angle;
  body.poseAxis = axis;
  if (body.inLibraryWorld) body.body->SetTransform(ToB2(position), angle);
}

void Physics2D::PlaceColliders(const PhysicsBody& body) {
  for (Collider* collider : body.liveColliders()) {
    if (collider->link_.shape.IsEmpty()) continue;
    const PlacedShape shape = Placed(*collider);
    const bool swept = collider->link_.swept;
    // Just the bounds grow by the skin, so that near pairs are found; the shape itself is stored
    // at its true size.
    Bounds2D bounds = shape.bounds();
    if (swept) {  // the library's skin: shapes with a box among them touch a little before they overlap
      const Vec2 skin{SolidContact::Skin(), SolidContact::Skin()};
      bounds = {bounds.min - skin, bounds.max + skin};
    }
    placed_.push_back(
        {collider, &body, shape, bounds, collider->link_.trigger, swept, body.meetsEveryType(), body.layer});
  }
}

void Physics2D::SilenceContacts() { dispatcher_->Silence(); }

// Keeps a count per layer and a bit mask of the layers whose count is above zero. The first
// fixture on layer 3 sets bit 3, value 8, and removing the last one clears it.
void Physics2D::CountFixtures(int layer, int change) {
  if (!PhysicsLayers::IsValid(layer)) return;  // on no mask
  int& count = fixturesOnLayer_[static_cast<size_t>(layer)];
  count += change;
  if (count > 0) {
    layersWithFixtures_ |= 1u << layer;
  } else {
    layersWithFixtures_ &= ~(1u << layer);
  }
}

// Takes over what changed on the object: ancestry, layer, parent, scale and pose. Returns true
// when the index may hold stale data for the body's own shapes; a new parent alone does not count,
// as it moves nothing.
bool Physics2D::SyncToBody(PhysicsBody& body) {
  body.queued = false;
  bool shapesMoved = false;
  const GameObject& object = *body.object;
  const Transform& transform = object.transform();
  // Re-parentings anywhere; a body made or dropped above marks the bodies below it itself.
  const uint64_t family = object.world().hierarchyVersion();
  // The version saves a climb through the ancestors on each sync: it is repeated just when the
  // hierarchy has changed or QueueBodiesBelow has reset the body's version.
  if (body.familyVersion != family) {
    body.familyVersion = family;
    body.underBody = false;
    // One body above is enough, so the climb stops at the nearest.
    for (const GameObject* above = object.parent(); above && !body.underBody; above = above->parent()) {
      // A body observes its object's transform: most ancestors have no observer and need no lookup.
      body.underBody = above->transform().observer() && bodyOf_.contains(above);
    }
  }
  if (object.layer() != body.layer) {
    // The counts move over while body.layer still holds the old layer; with the assignment first,
    // the old layer would keep its count.
    for (const Collider* collider : body.colliders) {
      if (collider->link_.fixture) {
        CountFixtures(body.layer, -1);
        CountFixtures(object.layer(), 1);
      }
    }
    body.layer = object.layer();
    Refilter(body);
    // The index stores shapes by layer, so a new layer calls for a new entry even if nothing has
    // moved.
    shapesMoved = true;
  }
  if (object.parent() != body.parent) {
    body.parent = object.parent();
    // Who is whose descendant changed for the whole subtree.
    object.VisitSubtree(true, [&](const GameObject& moved) {
      // Whether two bodies may touch can depend on one being a descendant of the other, so the
      // contacts of the bodies below are judged again as well.
      if (auto found = bodyOf_.find(&moved); found != bodyOf_.end()) Refilter(*found->second);
      return true;
    });
  }
  const Vec2 scale = transform.lossyScale().xy();
  if (scale != body.scale) {
    body.scale = scale;
    for (Collider* collider : body.colliders) RebuildShape(*collider);
    shapesMoved = true;
  }
  const Vec2 position = transform.position().xy();
  const float rotation = transform.rotation();
  // With a non-finite transform the body stays at its last good pose. The stored position is not
  // updated either, so a later finite value is still compared with that pose.
  if ((position != body.position || rotation != body.rotation) && IsFinite(position) && std::isfinite(rotation)) {
    body.position = position;
    body.rotation = rotation;
    // Transforms turn in degrees and poses in radians: a rotation of 90 becomes about 1.571.
    SetPose(body, position, rotation * kDegToRad, transform.right());
    shapesMoved = true;
  }
  return shapesMoved;
}

// Moves the body's result into its transform and returns whether it moved. The pose comes from the
// library for bodies it steps and from MoveFreely for drifting ones; others keep the pose they
// have.
bool Physics2D::SyncFromBody(PhysicsBody& body, float seconds) {
  if (body.type() == RigidbodyType2D::Static || !body.simulated()) return false;
  const Vec2 before = body.posePosition;
  const float angleBefore = body.poseAngle;
  if (body.inLibraryStep) {
    const b2Transform& pose = body.body->GetTransform();
    body.posePosition = ToVec2(pose.p);
    body.poseAngle = body.body->GetAngle();
    body.poseAxis = {pose.q.c, pose.q.s};
  } else if (body.drifts) {
    MoveFreely(body, seconds);
  }
  const Vec2 position = body.posePosition;
  const float angle = body.poseAngle;
  // An exact comparison on purpose: a body that did not move leaves its transform untouched, so
  // the bodies below it are not queued for nothing.
  if (position == before && angle == angleBefore) return false;
  Transform& transform = body.object->transform();
  // The body already is where it puts its transform: only the bodies below it need a sync for this.
  body.writingBack = true;
  // Position and rotation are written separately, so an unchanged angle is not sent through
  // degrees and back. The depth is kept, since physics knows nothing of z.
  if (position != before) transform.SetPosition({position.x, position.y, transform.position().z});
  if (angle != angleBefore) transform.SetRotation(angle * kRadToDeg);
  body.writingBack = false;
  // What the transform reads back, so that only a move by the game counts as a change next time.
  body.position = transform.position().xy();
  body.rotation = transform.rotation();
  return true;
}

// ---- bodies and fixtures ----

PhysicsBody& Physics2D::BodyFor(GameObject& object) {
  // One body serves all colliders and the rigidbody of an object, so an existing one is returned
  // first.
  if (auto found = bodyOf_.find(&object); found != bodyOf_.end()) return *found->second;
  auto created = std::make_unique<PhysicsBody>();
  PhysicsBody& body = *created;
  const Transform& transform = object.transform();
  body.object = &object;
  body.position = transform.position().xy();
  body.rotation = transform.rotation();
  body.scale = transform.lossyScale().xy();
  body.layer = object.layer();
  body.parent = object.parent();
  // With a non-finite transform the pose keeps its initial values until a sync finds a finite one.
  if (IsFinite(body.position) && std::isfinite(body.rotation)) {
    body.posePosition = body.position;
    body.poseAngle = body.rotation * kDegToRad;
    body.poseAxis = transform.right();
  }
  body.moved = &moved_;
  // Rising numbers and push_back keep bodies_ sorted by order, which the binary search in
  // ReleaseIfUnused relies on.
  body.order = nextBodyOrder_++;
  bodyOf_[&object] = &body;
  bodies_.push_back(std::move(created));
  object.transform().SetObserver(&body);
  // Comes after the entry in bodyOf_ and the setting of body.moved: the body is found through the
  // one and queued through the other. Bodies further down must learn that there is now a body
  // above them.
  QueueBodiesBelow(object);  // itself included
  return body;
}

// Drops a body that has neither colliders nor a rigidbody left. On true the body has lost its
// object's lookup and is waiting for removal, so callers must leave it alone.
bool Physics2D::ReleaseIfUnused(PhysicsBody& body) {
  if (!body.colliders.empty() || body.rigidbody) return false;
  GameObject& object = *body.object;
  object.transform().SetObserver(nullptr);
  // moved_ holds plain pointers, and one left behind would dangle once the body is destroyed.
  if (body.queued) std::erase(moved_, &body);
  bodyOf_.erase(&object);
  // Left in place until the next walk: bodies dropped in a frame (bullets, viruses) cost one pass
  // over the list together, rather than one each. It is found by its creation order.
  const auto at = std::lower_bound(bodies_.begin(), bodies_.end(), body.order,
                                   [](const auto& kept, uint64_t order) { return kept->order < order; });
  // The index stays right until the list is compacted, because until then bodies are just added at
  // the end.
  released_.push_back(static_cast<size_t>(at - bodies_.begin()));
  placedCurrent_ = false;
  QueueBodiesBelow(object);
  return true;
}

// Closes all gaps in one pass and keeps the order of the rest. With A to E and indices 1 and 3
// released, C moves to place 1, E to place 2, and the list is cut to three: A, C, E.
void Physics2D::RemoveReleasedBodies() {
  if (released_.empty()) return;
  std::sort(released_.begin(), released_.end());
  size_t kept = released_.front(), next = 0;
  for (size_t i = kept; i < bodies_.size(); ++i) {
    if (next < released_.size() && released_[next] == i) {
      ++next;
    } else {
      bodies_[kept++] = std::move(bodies_[i]);
    }
  }
  bodies_.resize(kept);
  released_.clear();
}

void Physics2D::QueueBodiesBelow(const GameObject& object) {
  object.VisitSubtree(true, [&](const GameObject& below) {
    if (auto found = bodyOf_.find(&below); found != bodyOf_.end()) {
      // Resetting the version makes the next sync climb the ancestors again, even though the
      // hierarchy itself has not changed.
      found->second->familyVersion = PhysicsBody::kFamilyDue;
      found->second->PlacementChanged();
    }
    return true;
  });
}

// Made when the first fixture needs it, so an object with nothing but triggers has no body in the
// library. Pose and velocity carry over from the time before.
void Physics2D::CreateLibraryBody(PhysicsBody& body) {
  b2BodyDef definition;
  definition.type = LibraryType(body.type());
  definition.position = ToB2(body.posePosition);
  definition.angle = body.poseAngle;
  definition.linearVelocity = body.ownVelocity;
  definition.angularVelocity = body.ownAngularVelocity;
  definition.fixedRotation = body.rigidbody && body.rigidbody->freezeRotation_;
  definition.enabled = body.simulated();
  definition.gravityScale = 0;
  // The address stays good while bodies_ grows, because the list holds unique_ptrs and the body
  // itself does not move.
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&body);
  body.body = world_->CreateBody(&definition);
  body.inLibraryWorld = true;
}

void Physics2D::ReleaseLibraryBody(PhysicsBody& body) {
  // The velocity is saved before the body is destroyed, so that an object losing its last fixture
  // can go on moving without the library.
  body.ownVelocity = body.body->GetLinearVelocity();
  body.ownAngularVelocity = body.body->GetAngularVelocity();
  world_->DestroyBody(body.body);
  body.body = nullptr;
  body.inLibraryWorld = false;
}

// Takes shape and flags from the collider and makes a fixture for an ordinary solid. The collider
// must have no fixture at this point, or the old one would lose its only link; hence DropShape
// comes first on a rebuild.
void Physics2D::BuildShape(Collider& collider) {
  PhysicsBody& body = *collider.link_.body;
  const ColliderShape& shape = collider.link_.shape = collider.ShapeFor(body.scale);
  collider.link_.trigger = collider.isTrigger();
  // A trigger is not marked as swept, whatever its body does, so the two flags exclude each other.
  collider.link_.swept = !collider.link_.trigger && body.sweptSolids();
  if (collider.link_.trigger || collider.link_.swept || shape.IsEmpty()) return;
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef definition;
  if (shape.kind == ColliderShape::Kind::Circle) {
    circle.m_p = ToB2(shape.center);
    circle.m_radius = shape.radius;
    definition.shape = &circle;
  } else {
    FillBox(box, shape);
    definition.shape = &box;
  }
  // Contacts only keep bodies apart; the game makes its own bounces from the normal.
  definition.friction = 0;
  definition.restitution = 0;
  // Some density is needed for the library to work out a mass and inertia; ApplyMass then scales
  // them to a mass of 1.
  definition.density = 1;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  // ContactRules reads the layer from here, so the group index has to follow each change of
  // body.layer. Refilter sees to that.
  definition.filter.groupIndex = static_cast<int16_t>(body.layer);
  if (!body.body) CreateLibraryBody(body);
  // The library copies the shape, so the local circle and box may go out of scope.
  collider.link_.fixture = body.body->CreateFixture(&definition);
  ++body.fixtures;
  CountFixtures(body.layer, 1);
}

// Takes the shape out of the library and ends its trigger pairs. The empty shape it leaves behind
// is what makes placing, indexing and searching pass the collider over.
void Physics2D::DropShape(Collider& collider) {
  if (collider.link_.fixture) {
    PhysicsBody& body = *collider.link_.body;
    body.body->DestroyFixture(collider.link_.fixture);  // the library reports the ends
    collider.link_.fixture = nullptr;
    // The fixture is destroyed before this, while its library body still exists; the last one
    // takes that body along.
    if (--body.fixtures == 0) ReleaseLibraryBody(body);
    CountFixtures(body.layer, -1);
  }
  triggerPairs_.EndPairsOf(collider, *dispatcher_);
  collider.link_.shape = {};
}

// A new size keeps the shape, and with it the contacts that still touch.
void Physics2D::RebuildShape(Collider& collider) {
  PhysicsBody& body = *collider.link_.body;
  const ColliderShape shape = collider.ShapeFor(body.scale);
  // A full rebuild is needed when a shape appears or vanishes, or when the collider changes
  // between trigger, swept and ordinary solid. Otherwise the shape is altered in place.
  if (shape.IsEmpty() || collider.link_.shape.IsEmpty() || !BuiltAsAsked(collider)) {
    DropShape(collider);
    BuildShape(collider);
    UpdateEnabled(body);
  } else {
    collider.link_.shape = shape;
    if (b2Fixture* fixture = collider.link_.fixture) {
      // The casts rely on the collider giving the same kind of shape as when its fixture was
      // built.
      if (shape.kind == ColliderShape::Kind::Circle) {
        auto& circle = static_cast<b2CircleShape&>(*fixture->GetShape());
        circle.m_p = ToB2(shape.center);
        circle.m_radius = shape.radius;
      } else {
        FillBox(static_cast<b2PolygonShape&>(*fixture->GetShape()), shape);
      }
      // Setting the pose again refits the shapes' bounds in the broad phase.
      body.body->SetTransform(body.body->GetPosition(), body.body->GetAngle());
    }
  }
  ApplyMass(body);
}

// Tells whether the flags noted by BuildShape still fit what the collider and body ask for. For a
// trigger the swept setting is ignored: a trigger on a body that turns swept needs no rebuild.
bool Physics2D::BuiltAsAsked(const Collider& collider) {
  const Collider::Link& link = collider.link_;
  return collider.isTrigger() == link.trigger && (link.trigger || link.body->sweptSolids() == link.swept);
}

void Physics2D::UpdateEnabled(PhysicsBody& body) {
  // Disabling ends the body's solid contacts.
  body.inLibraryStep = body.simulated() && body.fixtures > 0;
  if (body.body) body.body->SetEnabled(body.inLibraryStep);
  body.UpdateDrift();
}

// Brings the body in line with its rigidbody, or with having none. Settings are taken first
// because the type, the swept state and simulated() are used in the steps that follow.
void Physics2D::ApplyBodySettings(PhysicsBody& body) {
  body.TakeSettings();
  const Rigidbody2D* rigidbody = body.rigidbody;
  const RigidbodyType2D type = body.type();
  if (b2Body* b = body.body) {
    if (b->GetType() != LibraryType(type)) b->SetType(LibraryType(type));
    b->SetFixedRotation(rigidbody && rigidbody->freezeRotation_);
  } else if (type == RigidbodyType2D::Static) {  // as the library does for a body made static
    body.ownVelocity = {0, 0};
    body.ownAngularVelocity = 0;
  }
  // Full kinematic contacts taken up or given up: the solids move between the library and the engine.
  for (Collider* collider : body.colliders) {
    // Empty shapes have nothing to rebuild. For the others, dropping the last fixture may release
    // the library body and building may make a new one, so body.body must be read afresh after
    // this loop.
    if (!collider->link_.shape.IsEmpty() && !BuiltAsAsked(*collider)) {
      DropShape(*collider);
      BuildShape(*collider);
    }
  }
  UpdateEnabled(body);
  if (!body.simulated()) {
    // Disabling the library body ends solid contacts, but trigger pairs are the engine's own and
    // have to be ended here.
    for (Collider* collider : body.colliders) triggerPairs_.EndPairsOf(*collider, *dispatcher_);
  }
  if (rigidbody && type != RigidbodyType2D::Static) {
    body.SetLinearVelocity(ToB2(rigidbody->velocity_));
    // The rigidbody's rate is in degrees per second and the body's in radians; a frozen rotation
    // forces it to 0.
    body.SetAngularVelocity(rigidbody->freezeRotation_ ? 0 : rigidbody->angularVelocity_ * kDegToRad);
  }
  // UpdateEnabled has already done this once, but before the velocities above were set.
  body.UpdateDrift();
  ApplyMass(body);
  // The body type has a say in which pairs may meet, so existing contacts are judged again.
  Refilter(body);
}

// Every dynamic body weighs 1 whatever its shapes, as in the engine the game was written for.
void Physics2D::ApplyMass(PhysicsBody& body) {
  if (!body.body || body.body->GetType() != b2_dynamicBody) return;
  b2Body& b = *body.body;
  // Starts from the mass of the current shapes, so that a changed size is taken into account.
  b.ResetMassData();
  b2MassData mass;
  b.GetMassData(&mass);
  if (mass.mass <= 0) return;
  // The inertia is divided by the same factor as the mass: mass 4 with inertia 8 becomes 1 and 2,
  // so a shape keeps the way its weight is spread.
  mass.I /= mass.mass;
  mass.mass = 1;
  b.SetMassData(&mass);
}

void Physics2D::Refilter(PhysicsBody& body) {
  // Without a library body there are no solid contacts to judge, and trigger pairs ask the rules
  // at each step anyway.
  if (!body.body) return;
  b2Body& b = *body.body;
  for (b2Fixture* fixture = b.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2Filter filter = fixture->GetFilterData();
    filter.groupIndex = static_cast<int16_t>(body.layer);
    fixture->SetFilterData(filter);  // refilters
  }
  // Setting the pose makes the next step look for new pairs at its start rather than at its end.
  b.SetTransform(b.GetPosition(), b.GetAngle());
}

// ---- components ----

void Physics2D::AddCollider(Collider& collider) {
  if (collider.link_.body) return;
  // The number is given once, 0 meaning none yet. A collider that is removed and added again keeps
  // its place in the order of results.
  if (collider.link_.sequence == 0) collider.link_.sequence = nextSequence_++;
  PhysicsBody& body = BodyFor(collider.gameObject());
  collider.link_.body = &body;
  body.colliders.push_back(&collider);
  // Mirrors the first entry of the list for the prefetching walks, and must be renewed whenever
  // the list changes.
  body.leadCollider = body.colliders.front();
  // BuildShape finds the body through the link, so the link is set before it.
  BuildShape(collider);
  UpdateEnabled(body);
  ApplyMass(body);
  ShapesOfBodyChanged(body);
}

void Physics2D::RemoveCollider(Collider& collider, bool deliver) {
  if (!collider.link_.body) return;
  // placed_ may still hold a pointer to this collider, so it must not be reused after the removal.
  placedCurrent_ = false;
  if (ownShapesIndexed_) ownShapes_.Erase(collider);
  PhysicsBody& body = *collider.link_.body;
  dispatcher_->Hold();
  // Needs the link to the body, which is therefore cleared afterwards.
  DropShape(collider);
  std::erase(body.colliders, &collider);
  body.leadCollider = body.colliders.empty() ? nullptr : body.colliders.front();
  collider.link_.body = nullptr;
  if (!ReleaseIfUnused(body)) {
    UpdateEnabled(body);
    ApplyMass(body);
  }
  dispatcher_->Release();
  // Without deliver, the events of this removal are not sent out from here.
  if (deliver) dispatcher_->DeliverPending();
}

void Physics2D::RefreshCollider(Collider& collider) {
  if (!collider.link_.body) return;
  dispatcher_->Hold();
  RebuildShape(collider);
  ShapesOfBodyChanged(*collider.link_.body);
  dispatcher_->Release();
  dispatcher_->DeliverPending();
}

void Physics2D::RefilterCollider(Collider& collider) {
  // Refilters the whole body, its other colliders included, because the work is done per library
  // body.
  if (collider.link_.body) Refilter(*collider.link_.body);
}

void Physics2D::AttachRigidbody(Rigidbody2D& rigidbody) {
  if (rigidbody.link_.body) return;
  PhysicsBody& body = BodyFor(rigidbody.gameObject());
  // A second rigidbody gets no link to the body, so its later refresh or detach returns at once.
  if (body.rigidbody) {
    log::Warn("'{}' has more than one Rigidbody2D; only the first moves it", rigidbody.gameObject().name());
    return;
  }
  body.rigidbody = &rigidbody;
  rigidbody.link_.body = &body;
  dispatcher_->Hold();
  ApplyBodySettings(body);
  ShapesOfBodyChanged(body);
  dispatcher_->Release();
  dispatcher_->DeliverPending();
}

void Physics2D::DetachRigidbody(Rigidbody2D& rigidbody, bool deliver) {
  if (!rigidbody.link_.body) return;
  PhysicsBody& body = *rigidbody.link_.body;
  // The velocity survives a deactivation.
  rigidbody.velocity_ = rigidbody.velocity();
  rigidbody.angularVelocity_ = rigidbody.angularVelocity();
  body.rigidbody = nullptr;
  rigidbody.link_.body = nullptr;
  dispatcher_->Hold();
  // An object that still has colliders keeps its body, which then takes on the settings of one
  // without a rigidbody.
  if (!ReleaseIfUnused(body)) {
    ApplyBodySettings(body);
    ShapesOfBodyChanged(body);
  }
  dispatcher_->Release();
  if (deliver) dispatcher_->DeliverPending();
}

void Physics2D::RefreshRigidbody(Rigidbody2D& rigidbody) {
  if (!rigidbody.link_.body) return;
  dispatcher_->Hold();
  ApplyBodySettings(*rigidbody.link_.body);
  ShapesOfBodyChanged(*rigidbody.link_.body);
  dispatcher_->Release();
  dispatcher_->DeliverPending();
}

namespace {
// The world's physics: stepped after the FixedUpdate of each fixed step, silent while the world goes.
struct WorldPhysics final : WorldSystem {
  explicit WorldPhysics(World&) {}
  void FixedStep(float seconds) override { physics.Step(seconds); }
  void Shutdown() override { physics.SilenceContacts(); }
  Physics2D physics;
};
}  // namespace

Physics2D& World::physics() { return SystemIn<WorldPhysics>(WorldSystem::kPhysics).physics; }

}  // namespace engine
