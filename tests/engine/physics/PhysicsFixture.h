#pragma once

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace physics_test {

using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vec2;

// Every contact hook of its object, as "frame self Hook other".
class ContactLog : public engine::Component {
 public:
  explicit ContactLog(std::vector<std::string>* lines) : lines_(lines) {}

  void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other); }
  void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const engine::Collision& collision) override {
    Note("CollisionEnter", *collision.collider);
    enters.push_back(collision);
  }
  void OnCollisionExit(const engine::Collision& collision) override {
    Note("CollisionExit", *collision.collider);
    exits.push_back(collision);
  }

  std::vector<engine::Collision> enters, exits;

 private:
  void Note(const char* hook, engine::Collider& other) {
    lines_->push_back(std::to_string(world().time().frameCount) + " " + gameObject().name() + " " + hook + " " +
                      other.gameObject().name());
  }
  std::vector<std::string>* lines_;
};

// Moves its object by setting the transform every fixed step, the way the game moves most things.
class Mover : public engine::Component {
 public:
  explicit Mover(Vec2 velocity) : velocity(velocity) {}
  void FixedUpdate() override { transform().Translate(engine::Vec3(velocity * world().time().fixedDeltaTime)); }
  Vec2 velocity;
};

// A world with helpers to build bodies and a shared log of contacts.
struct PhysicsScene {
  std::vector<std::string> lines;  // outlives the world, whose tear-down must not add to it
  engine::World world;
  engine::Physics2D& physics = world.physics();

  // An object at `position` with a rigidbody of `type` (none when empty) and a circle collider.
  GameObject* Circle(const std::string& name, Vec2 position, float radius, std::optional<RigidbodyType2D> type,
                     bool trigger = false) {
    GameObject* object = Body(name, position, type);
    auto* collider = object->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(radius);
    collider->SetIsTrigger(trigger);
    return object;
  }
  GameObject* Box(const std::string& name, Vec2 position, Vec2 size, std::optional<RigidbodyType2D> type,
                  bool trigger = false) {
    GameObject* object = Body(name, position, type);
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(size);
    collider->SetIsTrigger(trigger);
    return object;
  }
  ContactLog* Listen(GameObject* object) { return object->AddComponent<ContactLog>(&lines); }
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  int Count(const std::string& part) const {
    int count = 0;
    for (const auto& line : lines) count += line.find(part) != std::string::npos;
    return count;
  }

 private:
  GameObject* Body(const std::string& name, Vec2 position, std::optional<RigidbodyType2D> type) {
    GameObject* object = world.CreateObject(name);
    object->transform().SetPosition(engine::Vec3(position));
    if (type) object->AddComponent<engine::Rigidbody2D>()->SetBodyType(*type);
    return object;
  }
};

struct PhysicsTest : ::testing::Test, PhysicsScene {};

}  // namespace physics_test
