/*
 * Keeps a rigidbody's settings and velocity, and passes changes on to the physics world's record
 * while `link_.body` is set. Velocities go straight to the record, whereas a changed setting goes
 * through SettingsChanged, which has the world refresh the body. Without a record, the component's
 * own fields are the only state. Angular speed is in degrees here and in radians in the record.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody.h"

#include <array>
#include <string_view>

namespace engine {
namespace {

// Indexed by the enum's values, so the order must match RigidbodyType2D.
constexpr std::array<std::string_view, 3> kTypeNames{"Dynamic", "Kinematic", "Static"};

bool ReadBodyType(const nlohmann::json& value, RigidbodyType2D& out) {
  if (value.is_number_integer()) {
    const int index = value.get<int>();
    // Checked before the cast, so only 0 to 2 become a type; on failure `out` keeps its value.
    if (index < 0 || index >= static_cast<int>(kTypeNames.size())) return false;
    out = static_cast<RigidbodyType2D>(index);
    return true;
  }
  if (!value.is_string()) return false;
  for (size_t i = 0; i < kTypeNames.size(); ++i) {
    if (value.get<std::string>() == kTypeNames[i]) {
      out = static_cast<RigidbodyType2D>(i);
      return true;
    }
  }
  return false;
}

}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  SettingsChanged();
}

Vec2 Rigidbody2D::velocity() const {
  // While linked, the record is asked, because a step can change the speed and `velocity_` only
  // holds what was last stored.
  if (!link_.body) return velocity_;
  const b2Vec2 v = link_.body->linearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (link_.body) link_.body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
  if (!link_.body) return angularVelocity_;
  return link_.body->angularVelocity() * kRadToDeg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  // 180 degrees per second reaches the record as about 3.14 radians per second.
  if (link_.body) link_.body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated == simulated_) return;
  simulated_ = simulated;
  SettingsChanged();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  if (freeze == freezeRotation_) return;
  freezeRotation_ = freeze;
  SettingsChanged();
}

void Rigidbody2D::SetUseFullKinematicContacts(bool full) {
  if (full == useFullKinematicContacts_) return;
  useFullKinematicContacts_ = full;
  SettingsChanged();
}

void Rigidbody2D::SettingsChanged() {
  if (!link_.body) return;
  // The body goes on at the speed it had.
  velocity_ = velocity();
  // Both speeds are read back before the refresh, while the record still has them; the fields
  // could otherwise hold older values.
  angularVelocity_ = angularVelocity();
  world().physics().RefreshRigidbody(*this);
}

void Rigidbody2D::OnEnable() { world().physics().AttachRigidbody(*this); }

void Rigidbody2D::OnDisable() { world().physics().DetachRigidbody(*this); }

// Disabling always comes first; this only guards a body torn down some other way.
Rigidbody2D::~Rigidbody2D() {
  // Passing false keeps the ends of its contacts from being reported out of a destructor.
  if (link_.body) world().physics().DetachRigidbody(*this, false);
}

void Rigidbody2D::Register(ComponentRegistry& registry) {
  // Template values are written to the members directly, not through the setters, so loading them
  // does not call SettingsChanged.
  registry.Register<Rigidbody2D>("Rigidbody2D")
      .Setter("bodyType",
              [](Rigidbody2D& body, const nlohmann::json& value) { return ReadBodyType(value, body.bodyType_); })
      .Field("velocity", &Rigidbody2D::velocity_)
      .Field("angularVelocity", &Rigidbody2D::angularVelocity_)
      .Field("simulated", &Rigidbody2D::simulated_)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation_)
      .Field("useFullKinematicContacts", &Rigidbody2D::useFullKinematicContacts_);
}

}  // namespace engine
