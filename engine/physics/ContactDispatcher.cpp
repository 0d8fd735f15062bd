/*
 * Queues contact begins and ends, then replays them as component hooks once the physics world may
 * be changed again. Reports arrive from the library's listener calls or the two queue methods, and
 * delivery sorts a step's reports by pair before calling both sides. Delivered begins are
 * remembered as pairs, which filter duplicate begins, match ends to their begins and drive the
 * trigger stays. Callbacks can queue further reports; these are drained after the current report
 * by the delivery already running, never by a nested one.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/GuardedCall.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SolidContact.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

namespace engine {
namespace {

Vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace

ContactDispatcher::Report ContactDispatcher::MakeReport(Collider* a, Collider* b, bool begin, bool trigger) {
  // Ordering by sequence gives a pair the same key whichever way round it is reported: colliders 7
  // and 3 become (3, 7), with 3 as the first.
  if (b->sequence() < a->sequence()) std::swap(a, b);
  Report report;
  report.begin = begin;
  report.trigger = trigger;
  report.key = {a->sequence(), b->sequence()};
  report.first = a;
  report.second = b;
  return report;
}

ContactDispatcher::Report ContactDispatcher::MakeCollisionReport(b2Contact& contact, bool begin) const {
  Collider* a = ColliderOf(*contact.GetFixtureA());
  Report report = MakeReport(a, ColliderOf(*contact.GetFixtureB()), begin, false);
  if (begin) {
    // The contact's data is copied now because the library may change or reuse the contact before
    // the queued report is delivered.
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // The library's normal points from fixture A to fixture B.
    report.normal = ToVec2(manifold.normal) * (report.first.Get() == a ? 1.f : -1.f);
    // Two is both the library's limit for a manifold and the size of the report's point array.
    report.pointCount = std::clamp(contact.GetManifold()->pointCount, 0, 2);
    for (int i = 0; i < report.pointCount; ++i) {
      report.points[i] = {ToVec2(manifold.points[i]), report.normal, manifold.separations[i]};
    }
  }
  return report;
}

void ContactDispatcher::BeginContact(b2Contact* contact) {
  if (!silenced_) pending_.push_back(MakeCollisionReport(*contact, true));
}

void ContactDispatcher::EndContact(b2Contact* contact) {
  // An end needs no geometry, so its normal and points stay empty.
  if (!silenced_) pending_.push_back(MakeCollisionReport(*contact, false));
}

void ContactDispatcher::QueueTrigger(Collider& a, Collider& b, bool begin) {
  if (!silenced_) pending_.push_back(MakeReport(&a, &b, begin, true));
}

void ContactDispatcher::QueueCollision(Collider& first, Collider& second, const SolidContact* begun) {
  if (silenced_) return;
  // The contact's normal is copied below without being flipped, so the caller must already pass
  // the colliders in creation order; a swap here would leave the normal pointing the wrong way.
  Report report = MakeReport(&first, &second, begun != nullptr, false);
  if (begun) {
    report.normal = begun->normal;
    report.pointCount = begun->pointCount;
    report.points = begun->points;
  }
  pending_.push_back(std::move(report));
}

void ContactDispatcher::DeliverStep() {
  // While held or already delivering, the reports simply stay queued for a later delivery.
  if (delivering_ || holds_ > 0) return;
  // Swapping leaves the queue empty, so whatever appears in it during the loop below came from a
  // callback.
  stepReports_.swap(pending_);
  // At most one report per pair and step (ends from before the step come first), so the pair
  // order is a total order.
  std::stable_sort(stepReports_.begin(), stepReports_.end(),
                   [](const Report& a, const Report& b) { return a.key < b.key; });
  delivering_ = true;
  for (const Report& report : stepReports_) {
    Deliver(report);
    // Drained after each report, so an end caused by a callback is heard before the step's next
    // report.
    DrainPending();
  }
  stepReports_.clear();
  DeliverStays();
  delivering_ = false;
}

void ContactDispatcher::DeliverPending() {
  // An end raised inside a callback stops here and is picked up by the outer delivery's drain.
  if (delivering_ || holds_ > 0 || pending_.empty()) return;
  delivering_ = true;
  DrainPending();
  delivering_ = false;
}

// Forgetting the pairs along with the reports means that no exit or stay can follow for contacts
// that had already begun.
void ContactDispatcher::Silence() {
  silenced_ = true;
  pending_.clear();
  stepReports_.clear();
  pairs_.clear();
  begun_.clear();
  endedPairs_ = 0;
}

void ContactDispatcher::DrainPending() {
  // Delivering can append to this queue and reallocate it, so the loop goes by index, rereads the
  // size and moves each report into a local first. Clearing waits until the appended reports have
  // been delivered too.
  for (size_t i = 0; i < pending_.size(); ++i) {
    const Report report = std::move(pending_[i]);
    Deliver(report);
  }
  pending_.clear();
}

void ContactDispatcher::Deliver(const Report& report) {
  Collider* first = report.first.Get();
  Collider* second = report.second.Get();
  if (report.begin) {
    // A collider that went away before its begin was delivered never began.
    if (!first || !second || !first->IsActiveAndEnabled() || !second->IsActiveAndEnabled()) return;
    // A pair that is already touching gets no second enter.
    if (FindPair(report.key)) return;
    Pair begun{report.key, report.first, report.second, report.trigger};
    // The pair is recorded before any hook runs, so an end queued by an enter hook finds it. Keys
    // arriving in ascending order, such as (1, 2) then (1, 5), are just appended.
    if (begun_.empty() || begun_.back().key < report.key) {
      begun_.push_back(std::move(begun));
    } else {  // not in a step's order (never seen in play, but kept sorted all the same)
      // A pair that ended and began again before a merge has an equal key. Inserting at the lower
      // bound puts the live entry ahead of the ended one, which is where FindPair looks.
      const auto at = std::lower_bound(begun_.begin(), begun_.end(), report.key,
                                       [](const Pair& pair, const PairKey& key) { return pair.key < key; });
      begun_.insert(at, std::move(begun));
    }
    if (report.trigger) {
      DeliverTrigger(report.first, report.second, &Component::OnTriggerEnter, "OnTriggerEnter");
      DeliverTrigger(report.second, report.first, &Component::OnTriggerEnter, "OnTriggerEnter");
    } else {
      DeliverCollision(report.first, report.second, report, true, &Component::OnCollisionEnter, "OnCollisionEnter");
      DeliverCollision(report.second, report.first, report, false, &Component::OnCollisionEnter, "OnCollisionEnter");
    }
    return;
  }
  Pair* found = FindPair(report.key);
  // An end whose begin was never delivered is dropped, so an exit hook always follows an enter
  // report.
  if (!found) return;
  // The kind comes from the recorded begin rather than from the end report, so the exit matches
  // the enter that was delivered.
  const bool trigger = found->trigger;
  // Marked rather than erased, because DeliverStays may be walking the list. The count tells
  // MergePairs that there is something to drop.
  found->ended = true;
  ++endedPairs_;
  if (trigger) {
    DeliverTrigger(report.first, report.second, &Component::OnTriggerExit, "OnTriggerExit");
    DeliverTrigger(report.second, report.first, &Component::OnTriggerExit, "OnTriggerExit");
  } else {
    const Report noContact{};
    DeliverCollision(report.first, report.second, noContact, true, &Component::OnCollisionExit, "OnCollisionExit");
    DeliverCollision(report.second, report.first, noContact, false, &Component::OnCollisionExit, "OnCollisionExit");
  }
}

ContactDispatcher::Pair* ContactDispatcher::FindPair(const PairKey& key) {
  // Both lists are sorted by key, which the binary search relies on; every insertion and merge
  // must keep them so.
  for (std::vector<Pair>* pairs : {&pairs_, &begun_}) {
    const auto at = std::lower_bound(pairs->begin(), pairs->end(), key,
                                     [](const Pair& pair, const PairKey& wanted) { return pair.key < wanted; });
    // A pair that ended may have begun again since: the live one is among the begun.
    if (at != pairs->end() && at->key == key && !at->ended) return &*at;
  }
  return nullptr;
}

// Merges two sorted lists in one pass, skipping ended pairs. With (1, 2) and an ended (3, 4) in
// the old list and (2, 5) begun, the result is (1, 2), (2, 5). Live keys stay unique because
// Deliver refuses a begin for a live pair.
void ContactDispatcher::MergePairs() {
  if (begun_.empty() && endedPairs_ == 0) return;
  mergeScratch_.clear();
  mergeScratch_.reserve(pairs_.size() + begun_.size());
  auto old = pairs_.begin();
  auto take = [&](Pair& pair) {
    if (!pair.ended) mergeScratch_.push_back(std::move(pair));
  };
  for (Pair& begun : begun_) {
    for (; old != pairs_.end() && old->key < begun.key; ++old) take(*old);
    take(begun);
  }
  for (; old != pairs_.end(); ++old) take(*old);
  // Swapping keeps the old list's storage as scratch space for the next merge.
  pairs_.swap(mergeScratch_);
  mergeScratch_.clear();
  begun_.clear();
  endedPairs_ = 0;
}

// Pairs end only when queued reports are drained, and only by being marked: the list stays put while
// a pair's two sides hear, and a pair that ends meanwhile hears no more stays.
void ContactDispatcher::DeliverStays() {
  // Merging first gives the pairs begun in this step their stay. Pairs begun by callbacks during
  // the walk go to the begun list and wait for the next step's stays.
  MergePairs();
  for (size_t i = 0; i < pairs_.size(); ++i) {
    const Pair& pair = pairs_[i];
    if (!pair.trigger || pair.ended) continue;
    DeliverTrigger(pair.first, pair.second, &Component::OnTriggerStay, "OnTriggerStay");
    DeliverTrigger(pair.second, pair.first, &Component::OnTriggerStay, "OnTriggerStay");
    // Drained at once, so a pair that this stay ended is marked before the walk reaches it.
    if (!pending_.empty()) DrainPending();
  }
}

// Indices, not iterators: callbacks may add components. Components that do not want the call are
// passed over without looking at the colliders again, since nothing can change between two calls.
template <typename Wants, typename Call>
void ContactDispatcher::CallComponents(const Ref<Collider>& self, const Ref<Collider>& other, const char* name,
                                       Wants wants, Call call) {
  for (size_t i = 0;; ++i) {
    // Both references are resolved anew for each component, because the previous call may have
    // destroyed either collider or deactivated the object.
    Collider* selfCollider = self.Get();
    Collider* otherCollider = other.Get();
    if (!selfCollider || !otherCollider) return;
    GameObject& owner = selfCollider->gameObject();
    if (!owner.activeInHierarchy()) return;
    const auto& components = owner.components();
    while (i < components.size() && !wants(*components[i])) ++i;
    if (i >= components.size()) return;
    Component& component = *components[i];
    GuardedCall(component, name, [&] { call(component, *selfCollider, *otherCollider); });
  }
}

void ContactDispatcher::DeliverTrigger(const Ref<Collider>& self, const Ref<Collider>& other,
                                       void (Component::*hook)(Collider&), const char* name) {
  // Only stays are filtered by override, as they recur every step for each touching pair; enter
  // and exit go to all components.
  const bool stay = hook == &Component::OnTriggerStay;
  CallComponents(
      self, other, name,
      [&](const Component& component) { return !stay || component.Overrides(Component::kTriggerStayHook); },
      [&](Component& component, Collider&, Collider& otherCollider) { (component.*hook)(otherCollider); });
}

void ContactDispatcher::DeliverCollision(const Ref<Collider>& self, const Ref<Collider>& other, const Report& report,
                                         bool selfIsFirst, void (Component::*hook)(const Collision&),
                                         const char* name) {
  // The report's normal points from the first toward the second; each side gets it pointing toward itself.
  const float sign = selfIsFirst ? -1.f : 1.f;
  Collision collision;
  // With a floor created first and a body resting on it, the report's normal is (0, 1): the floor
  // receives (0, -1) and the body (0, 1). The contact points' normals are turned the same way.
  collision.normal = report.normal * sign;
  collision.contactCount = report.pointCount;
  for (int i = 0; i < report.pointCount; ++i) {
    collision.contacts[i] = {report.points[i].point, report.points[i].normal * sign, report.points[i].separation};
  }
  CallComponents(
      self, other, name, [](const Component&) { return true; },
      [&](Component& component, Collider& selfCollider, Collider& otherCollider) {
        // Filled in for each call from the colliders just resolved, while the normal and points
        // are shared by all calls for this side.
        collision.collider = &otherCollider;
        collision.thisCollider = &selfCollider;
        (component.*hook)(collision);
      });
}

}  // namespace engine
