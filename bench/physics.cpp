#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec2;

constexpr float kHalfWidth = 5.4f, kHalfHeight = 9.6f;  // the 10.8 x 19.2 play field
constexpr int kVenomLayer = 8, kBulletLayer = 9;

// Keeps a velocity of its own and reflects it on the contact normal, as the game's viruses do;
// moves its object by that velocity either through the rigidbody or by setting the transform.
class Bouncer : public engine::Component {
 public:
  Bouncer(Vec2 velocity, bool byTransform) : velocity_(velocity), byTransform_(byTransform) {}
  void Awake() override {
    body_ = gameObject().GetComponent<Rigidbody2D>();
    if (!byTransform_) body_->SetVelocity(velocity_);
  }
  void FixedUpdate() override {
    if (byTransform_) transform().Translate(engine::Vec3(velocity_ * world().time().fixedDeltaTime));
  }
  void OnCollisionEnter(const engine::Collision& collision) override {
    ++contacts;
    const Vec2 n = collision.GetContact(0).normal;
    if (Vec2::Dot(velocity_, n) < 0) velocity_ = velocity_ - n * (2 * Vec2::Dot(velocity_, n));
    if (!byTransform_) body_->SetVelocity(velocity_);
  }
  static inline long long contacts = 0;

 private:
  Vec2 velocity_;
  bool byTransform_;
  Rigidbody2D* body_ = nullptr;
};

// A bullet flying up, by its kinematic body's velocity or, like a tweened bullet, by setting the
// transform; parked back at the bottom when it leaves the top (a teleport).
class Bullet : public engine::Component {
 public:
  explicit Bullet(float tweenSpeed) : tweenSpeed_(tweenSpeed) {}
  void FixedUpdate() override {
    engine::Vec3 p = transform().position();
    p.y += tweenSpeed_ * world().time().fixedDeltaTime;
    if (p.y > kHalfHeight) p.y = -kHalfHeight;
    transform().SetPosition(p);
  }
  void OnTriggerEnter(engine::Collider&) override { ++contacts; }
  void OnTriggerStay(engine::Collider&) override { ++stays; }
  static inline long long contacts = 0, stays = 0;

 private:
  float tweenSpeed_;  // 0: the body's velocity moves it
};

struct Lcg {
  uint32_t state = 20240601u;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float Between(float low, float high) { return low + (high - low) * Next(); }
};

void Wall(engine::World& world, const char* tag, Vec2 position, Vec2 size) {
  GameObject* wall = world.CreateObject(tag);
  wall->SetTag(tag);
  wall->transform().SetPosition(engine::Vec3(position));
  wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

// The four walls around the play field.
void FieldWalls(engine::World& world) {
  Wall(world, "WallLeft", {-kHalfWidth - 0.5f, 0}, {1, 2 * kHalfHeight + 2});
  Wall(world, "WallRight", {kHalfWidth + 0.5f, 0}, {1, 2 * kHalfHeight + 2});
  Wall(world, "WallTop", {0, kHalfHeight + 0.5f}, {2 * kHalfWidth + 2, 1});
  Wall(world, "WallButtom", {0, -kHalfHeight - 0.5f}, {2 * kHalfWidth + 2, 1});
}

// 300 dynamic circles bouncing off the walls of the field (passing through each other, as the
// game's viruses do) and 500 sensors flying up through them, wrapping at the top.
// state.range(0): the circles move by their velocity (0) or by setting the transform (1).
// state.range(1): the sensors are kinematic bodies moved by their velocity (0) or colliders
// without a rigidbody moved by setting the transform (1).
void BM_StepWith300BouncingCirclesAnd500Sensors(benchmark::State& state) {
  engine::World world;
  engine::Physics2D& physics = world.physics();
  physics.IgnoreLayerCollision(kBulletLayer, kBulletLayer);
  physics.IgnoreLayerCollision(kVenomLayer, kVenomLayer);
  FieldWalls(world);
  Lcg random;
  for (int i = 0; i < 300; ++i) {
    GameObject* venom = world.CreateObject("Venom" + std::to_string(i));
    venom->SetLayer(kVenomLayer);
    venom->transform().SetPosition({random.Between(-5, 5), random.Between(-9, 9), 0});
    venom->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    venom->AddComponent<engine::CircleCollider2D>()->SetRadius(random.Between(0.15f, 0.3f));
    venom->AddComponent<Bouncer>(Vec2{random.Between(-4, 4), random.Between(-4, 4)}, state.range(0) == 1);
  }
  for (int i = 0; i < 500; ++i) {
    GameObject* bullet = world.CreateObject("Bullet" + std::to_string(i));
    bullet->SetLayer(kBulletLayer);
    bullet->transform().SetPosition({random.Between(-5, 5), random.Between(-kHalfHeight, kHalfHeight), 0});
    const float speed = random.Between(8, 16);
    if (state.range(1) == 0) {
      auto* body = bullet->AddComponent<Rigidbody2D>();
      body->SetBodyType(engine::RigidbodyType2D::Kinematic);
      body->SetVelocity({0, speed});
    }
    auto* collider = bullet->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({0.1f, 0.3f});
    collider->SetIsTrigger(true);
    bullet->AddComponent<Bullet>(state.range(1) == 0 ? 0 : speed);
  }
  world.StepSeconds(1);  // into a steady state
  Bouncer::contacts = Bullet::contacts = Bullet::stays = 0;
  for (auto _ : state) world.Step(engine::Time::kFixedStep);  // one frame: one fixed step
  const double steps = static_cast<double>(state.iterations());
  state.counters["wall_enters_per_step"] = static_cast<double>(Bouncer::contacts) / steps;
  state.counters["trigger_enters_per_step"] = static_cast<double>(Bullet::contacts) / steps;
  state.counters["trigger_stays_per_step"] = static_cast<double>(Bullet::stays) / steps;
}
// Target: one step within 1 ms.
BENCHMARK(BM_StepWith300BouncingCirclesAnd500Sensors)
    ->ArgNames({"circlesByTransform", "sensorsByTransform"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The queries of a crowded field without the game around them: 3,000 full-contact kinematic
// circles that ignore each other, spread as thinly as the crowded level's (a scan of 1.6 meets
// about 20 of them), every one moved by setting its transform each frame; then 500 such scans into
// a buffer of 25 and one line through the crowd, as the viruses' scanners and the craft do; then the
// step. Shows what keeping the query index up to date and the scans cost.
void BM_FrameOf3000MovedShapesAnd500Scans(benchmark::State& state) {
  engine::World world;
  engine::Physics2D& physics = world.physics();
  physics.IgnoreLayerCollision(kVenomLayer, kVenomLayer);
  constexpr float kSpreadX = 4 * kHalfWidth, kSpreadY = 4 * kHalfHeight;
  Lcg random;
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 3000; ++i) {
    GameObject* venom = world.CreateObject("Venom" + std::to_string(i));
    venom->SetLayer(kVenomLayer);
    venom->transform().SetPosition({random.Between(-kSpreadX, kSpreadX), random.Between(-kSpreadY, kSpreadY), 0});
    auto* body = venom->AddComponent<Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetUseFullKinematicContacts(true);
    venom->AddComponent<engine::CircleCollider2D>()->SetRadius(random.Between(0.3f, 0.6f));
    crowd.push_back(venom);
  }
  std::array<engine::Collider*, 25> found{};
  std::array<engine::RaycastHit2D, 25> hits{};
  long long scanned = 0;
  for (auto _ : state) {
    for (GameObject* venom : crowd) {
      engine::Vec3 p = venom->transform().position();
      p.y = p.y < -kSpreadY ? kSpreadY : p.y - 0.02f;
      venom->transform().SetPosition(p);
    }
    scanned += physics.LineCast({0, -kSpreadY}, {0, kSpreadY}, 1 << kVenomLayer, hits);
    for (size_t i = 0; i < 500; ++i) {
      scanned += physics.OverlapCircle(crowd[i * 6]->transform().position().xy(), 1.58f, 1 << kVenomLayer, found);
    }
    world.Step(engine::Time::kFixedStep);
  }
  state.counters["found_per_frame"] = static_cast<double>(scanned) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOf3000MovedShapesAnd500Scans)->Unit(benchmark::kMillisecond);

// The step of a crowded field: 3,000 full-contact kinematic circles that ignore each other, moved
// by setting their transforms each step, among 250 dynamic trigger bullets flying up and the four
// walls. Shows what finding the pairs costs when the crowd meets little but the bullets and walls.
void BM_StepOf3000MovedShapesAnd250Bullets(benchmark::State& state) {
  engine::World world;
  engine::Physics2D& physics = world.physics();
  physics.IgnoreLayerCollision(kVenomLayer, kVenomLayer);
  physics.IgnoreLayerCollision(kBulletLayer, kBulletLayer);
  FieldWalls(world);
  Lcg random;
  for (int i = 0; i < 3000; ++i) {
    GameObject* venom = world.CreateObject("Venom" + std::to_string(i));
    venom->SetLayer(kVenomLayer);
    venom->transform().SetPosition({random.Between(-5, 5), random.Between(-9, 9), 0});
    auto* body = venom->AddComponent<Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetUseFullKinematicContacts(true);
    venom->AddComponent<engine::CircleCollider2D>()->SetRadius(random.Between(0.3f, 0.6f));
    venom->AddComponent<Bouncer>(Vec2{random.Between(-1, 1), random.Between(-1, 1)}, true);
  }
  for (int i = 0; i < 250; ++i) {
    GameObject* bullet = world.CreateObject("Bullet" + std::to_string(i));
    bullet->SetLayer(kBulletLayer);
    bullet->transform().SetPosition({random.Between(-5, 5), random.Between(-kHalfHeight, kHalfHeight), 0});
    bullet->AddComponent<Rigidbody2D>();
    auto* collider = bullet->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.25f);
    collider->SetIsTrigger(true);
    bullet->AddComponent<Bullet>(random.Between(8, 16));
  }
  world.StepSeconds(0.2f);  // into a steady state
  Bullet::contacts = 0;
  for (auto _ : state) world.Step(engine::Time::kFixedStep);
  state.counters["trigger_enters_per_step"] =
      static_cast<double>(Bullet::contacts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepOf3000MovedShapesAnd250Bullets)->Unit(benchmark::kMillisecond);

}  // namespace
