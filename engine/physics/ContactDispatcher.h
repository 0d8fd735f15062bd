#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Component;
struct SolidContact;

// Turns contact reports into the components' contact hooks: the physics library's reports of solid
// contacts and the trigger pairs that begin and end (see TriggerPairs).
//
// The library reports while its world is locked, so reports are queued and delivered afterwards:
// after each step, the step's begins and ends in the order of the colliders' creation (the lower
// sequence of a pair first, then the higher), then a trigger stay for every pair of touching
// triggers, the pairs that began in this step included. The first collider of a pair hears first.
// An end caused outside a step (a collider disabled, an object deactivated or destroyed) is
// delivered at once, or, when it happens inside a callback, right after that report.
//
// Each side hears only while its object is active; a callback may deactivate or destroy either
// object, and the remaining calls of that report are then skipped.
class ContactDispatcher : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void QueueTrigger(Collider& a, Collider& b, bool begin);
  // A solid contact found by the engine (see TriggerPairs): a begin with its contact, from the first
  // collider (the one created first) toward the second, or an end without one.
  void QueueCollision(Collider& first, Collider& second, const SolidContact* begun);

  // Reports are kept back while the physics world is changed in bulk (a sync, a step).
  void Hold() { ++holds_; }
  void Release() { --holds_; }
  // Delivers the reports of a step, then the trigger stays.
  void DeliverStep();
  // Delivers what is queued, unless held or already delivering.
  void DeliverPending();
  // Drops every report from now on.
  void Silence();

 private:
  using PairKey = std::pair<uint64_t, uint64_t>;
  struct Report {
    bool begin = false;
    bool trigger = false;
    PairKey key;
    Ref<Collider> first, second;  // the first has the lower sequence
    Vec2 normal;                  // from the first toward the second
    int pointCount = 0;
    std::array<ContactPoint2D, 2> points{};
  };
  struct Pair {
    PairKey key;
    Ref<Collider> first, second;
    bool trigger = false;
    bool ended = false;  // its end was delivered; it is dropped at the next merge
  };

  // The pair in creation order.
  static Report MakeReport(Collider* a, Collider* b, bool begin, bool trigger);
  Report MakeCollisionReport(b2Contact& contact, bool begin) const;
  // Delivers the reports queued by callbacks, and those queued by their callbacks, in order.
  void DrainPending();
  void Deliver(const Report& report);
  void DeliverStays();
  // The touching pair of `key` whose end was not delivered yet, if any.
  Pair* FindPair(const PairKey& key);
  // Takes the pairs begun since the last merge into `pairs_`, and drops those that ended.
  void MergePairs();
  // Calls `call(component, self, other)` for every component of `self`'s object that `wants` it,
  // while both colliders live and the object is active.
  template <typename Wants, typename Call>
  void CallComponents(const Ref<Collider>& self, const Ref<Collider>& other, const char* name, Wants wants, Call call);
  void DeliverTrigger(const Ref<Collider>& self, const Ref<Collider>& other, void (Component::*hook)(Collider&),
                      const char* name);
  void DeliverCollision(const Ref<Collider>& self, const Ref<Collider>& other, const Report& report, bool selfIsFirst,
                        void (Component::*hook)(const Collision&), const char* name);

  std::vector<Report> pending_;
  std::vector<Report> stepReports_;
  // Touching pairs whose begin was delivered, by key: those of earlier steps, and those begun since
  // (in the order delivered, which is the keys' in a step). A plain sorted list is walked for the
  // stays every step, where a tree would be chased node by node.
  std::vector<Pair> pairs_, begun_, mergeScratch_;
  size_t endedPairs_ = 0;  // of `pairs_` and `begun_`, not dropped yet
  int holds_ = 0;
  bool delivering_ = false;
  bool silenced_ = false;
};

}  // namespace engine
