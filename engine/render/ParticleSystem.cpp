/*
 * Runs a particle emitter whose running state sits in state_, apart from its configured fields.
 * Play, Pause and Stop move it between modes through SetMode, which also decides whether it takes
 * part in frame updates. Update hands the frame's time to Simulate, which ages and moves the live
 * particles, then walks the emission cycles the step covers, emitting bursts and the particles
 * owed by the rate. nextBurst is an index into bursts_, so that list has to stay sorted by time.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Simulate's loop uses up time cycle by cycle; a looping system with a zero duration would never
// get through its step, so durations have this floor.
constexpr float kMinDuration = 0.05f;

bool ReadRange(const nlohmann::json& value, ParticleSystem::Range& out) {
  if (value.is_number()) {
    out.min = out.max = value.get<float>();
    return true;
  }
  Vec2 pair;
  if (!ReadVec2(value, pair)) return false;
  // The pair may come in either order: [5, 2] reads as 2 to 5.
  out = {std::min(pair.x, pair.y), std::max(pair.x, pair.y)};
  return true;
}

bool ReadBursts(const nlohmann::json& value, std::vector<ParticleSystem::Burst>& out) {
  if (!value.is_array()) return false;
  // Entries gather in a local list, so one bad entry rejects the value and leaves `out` as it was.
  std::vector<ParticleSystem::Burst> bursts;
  for (const auto& entry : value) {
    if (!entry.is_object() || !entry.contains("time") || !entry["time"].is_number() || !entry.contains("count") ||
        !entry["count"].is_number_integer()) {
      return false;
    }
    bursts.push_back({entry["time"].get<float>(), entry["count"].get<int>()});
  }
  out = std::move(bursts);
  return true;
}

bool ReadGradient(const nlohmann::json& value, Gradient& out) {
  if (!value.is_array()) return false;
  std::vector<Gradient::Key> keys;
  for (const auto& entry : value) {
    Gradient::Key key;
    if (!entry.is_object() || !entry.contains("time") || !entry["time"].is_number() || !entry.contains("color") ||
        !ReadColor(entry["color"], key.color)) {
      return false;
    }
    key.time = entry["time"].get<float>();
    keys.push_back(key);
  }
  out = Gradient(std::move(keys));
  return true;
}

float Pick(Random& random, ParticleSystem::Range range) { return random.Range(range.min, range.max); }

}  // namespace

void ParticleSystem::Register(ComponentRegistry& registry) {
  // Builds a setter for whichever Range member it is given, so the three range fields share one
  // reader.
  auto range = [](Range ParticleSystem::*member) {
    return [member](ParticleSystem& system, const nlohmann::json& value) { return ReadRange(value, system.*member); };
  };
  registry.Register<ParticleSystem>("ParticleSystem")
      .Setter("duration",
              [](ParticleSystem& system, const nlohmann::json& value) {
                if (!value.is_number()) return false;
                system.SetDuration(value.get<float>());
                return true;
              })
      .Field("looping", &ParticleSystem::looping_)
      .Field("playOnAwake", &ParticleSystem::playOnAwake_)
      .Setter("startLifetime", range(&ParticleSystem::startLifetime_))
      .Setter("startSpeed", range(&ParticleSystem::startSpeed_))
      .Setter("startSize", range(&ParticleSystem::startSize_))
      .Field("startColor", &ParticleSystem::startColor_)
      .Field("gravity", &ParticleSystem::gravity_)
      .Setter("simulationSpace",
              [](ParticleSystem& system, const nlohmann::json& value) {
                if (value == "Local") system.simulationSpace_ = Space::Local;
                else if (value == "World") system.simulationSpace_ = Space::World;
                else return false;
                return true;
              })
      .Setter("maxParticles",
              [](ParticleSystem& system, const nlohmann::json& value) {
                if (!value.is_number_integer()) return false;
                // Fields with limits go through their public setter, so template values are
                // clamped just as values set from code are.
                system.SetMaxParticles(value.get<int>());
                return true;
              })
      .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime_)
      .Setter("rateOverTime",
              [](ParticleSystem& system, const nlohmann::json& value) {
                if (!value.is_number()) return false;
                system.SetRateOverTime(value.get<float>());
                return true;
              })
      .Setter("bursts",
              [](ParticleSystem& system, const nlohmann::json& value) {
                std::vector<Burst> bursts;
                if (!ReadBursts(value, bursts)) return false;
                system.SetBursts(std::move(bursts));
                return true;
              })
      .Field("shapeRadius", &ParticleSystem::shapeRadius_)
      .Field("shapeArc", &ParticleSystem::shapeArc_)
      .Setter("colorOverLifetime",
              [](ParticleSystem& system, const nlohmann::json& value) {
                return ReadGradient(value, system.colorOverLifetime_);
              })
      .Field("randomSeed", &ParticleSystem::randomSeed_);
}

template <typename Action>
void ParticleSystem::ForSystems(bool withChildren, Action action) {
  action(*this);
  if (!withChildren) return;
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) {
    // Skips this system if the search returns it too, so the action runs on it once.
    if (system != this) action(*system);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::PlaySelf() {
  State& state = *state_;
  // Resuming keeps the cycle time, the debt and the next burst. A system that is playing out after
  // Stop goes past both checks instead: it starts a new cycle at 0 and keeps its live particles.
  if (state.mode == Mode::Paused) {
    SetMode(Mode::Playing);
    return;
  }
  if (state.mode == Mode::Playing && state.emitting) return;
  SetMode(Mode::Playing);
  state.emitting = true;
  state.time = 0;
  state.emitDebt = 0;
  state.nextBurst = 0;
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    // A stopped system must not become paused, or the next Play would merely resume it without
    // turning emission on.
    if (system.state_->mode == Mode::Playing) system.SetMode(Mode::Paused);
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForSystems(withChildren, [behavior](ParticleSystem& system) {
    State& state = *system.state_;
    // With particles still alive, a playing system stays in Playing mode, so that Simulate can age
    // them out and then stop it.
    state.emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) state.particles.clear();
    // A paused system stops at once: nothing would ever age its particles out.
    if (state.particles.empty() || state.mode == Mode::Paused) {
      system.SetMode(Mode::Stopped);
      state.particles.clear();
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) { system.state_->particles.clear(); });
}

void ParticleSystem::SetTime(float seconds) {
  State& state = *state_;
  // std::clamp would let NaN through, so non-finite times become 0 first. With bursts at 1, 2 and
  // 3, setting the time to 2 counts one burst as fired, and the one at 2 is next.
  state.time = std::clamp(std::isfinite(seconds) ? seconds : 0.f, 0.f, duration_);
  // Bursts still ahead of the new time fire again.
  state.nextBurst = static_cast<size_t>(
      std::count_if(bursts_.begin(), bursts_.end(), [&](const Burst& burst) { return burst.time < state.time; }));
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
  // The negated test also drops particles whose lifetime is NaN.
  std::erase_if(particles, [](const Particle& p) { return !(p.remainingLifetime > 0); });
  if (particles.size() > static_cast<size_t>(maxParticles_)) particles.resize(maxParticles_);
  state_->particles = std::move(particles);
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
  // Without gradient keys the tint is white, which leaves the start colour unchanged.
  const Color tint = colorOverLifetime_.Evaluate(particle.age01());
  const Color& c = particle.startColor;
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

void ParticleSystem::SetDuration(float seconds) {
  duration_ = std::isfinite(seconds) ? std::max(seconds, kMinDuration) : kMinDuration;
  // The time must not lie past the end of the cycle, or Simulate would get a negative step to that
  // end.
  state_->time = std::min(state_->time, duration_);
}

void ParticleSystem::SetRateOverTime(float perSecond) {
  rateOverTime_ = std::isfinite(perSecond) ? std::max(perSecond, 0.f) : 0.f;
}

void ParticleSystem::SetBursts(std::vector<Burst> bursts) {
  for (Burst& burst : bursts) {
    burst.time = std::max(burst.time, 0.f);
    burst.count = std::max(burst.count, 0);
  }
  std::stable_sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
  bursts_ = std::move(bursts);
  // The old nextBurst counted into the previous list, so it is worked out again for the current
  // time.
  SetTime(state_->time);
}

void ParticleSystem::SetMaxParticles(int count) { maxParticles_ = std::max(count, 0); }

void ParticleSystem::SetRandomSeed(uint32_t seed) {
  randomSeed_ = seed;
  state_->random.Seed(seed);
  // Marked as seeded so that random() does not seed again from the start on its next call.
  state_->seeded = true;
}

Random& ParticleSystem::random() {
  State& state = *state_;
  // The "randomSeed" field writes only the number, so seeding waits until the first draw, when
  // templates have had their chance to set it.
  if (!state.seeded) {
    state.random.Seed(randomSeed_);
    state.seeded = true;
  }
  return state.random;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) PlaySelf();
}

void ParticleSystem::OnDisable() {
  SetMode(Mode::Stopped);
  state_->emitting = false;
  state_->particles.clear();
}

void ParticleSystem::SetMode(Mode mode) {
  state_->mode = mode;
  // Only a playing system has anything to do each frame.
  SetFrameIdle(mode != Mode::Playing);
}

void ParticleSystem::Update() {
  const Time& clock = world().time();
  Simulate(useUnscaledTime_ ? clock.unscaledDeltaTime : clock.deltaTime);
}

void ParticleSystem::Emit(int count) {
  // EmitOne may add nothing, so the loop counts attempts; the size check holds the particle limit.
  for (int i = 0; i < count && state_->particles.size() < static_cast<size_t>(maxParticles_); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // The order of the draws (angle, offset, lifetime, size, speed) is part of the result: changing
  // it gives different particles for the same seed.
  Random& rng = random();
  const float angle = rng.Range(-shapeArc_ * 0.5f, shapeArc_ * 0.5f) * kDegToRad;
  // Angle 0 points up and positive angles turn counter-clockwise: 90 degrees gives (-1, 0).
  Vec3 direction{-std::sin(angle), std::cos(angle), 0};
  // The offset lies along the direction of travel, so with a positive speed the particle moves
  // straight away from the centre.
  Vec3 offset = direction * (shapeRadius_ * rng.Value());
  Particle particle;
  particle.startColor = startColor_;
  particle.startLifetime = particle.remainingLifetime = Pick(rng, startLifetime_);
  particle.startSize = Pick(rng, startSize_);
  const float speed = Pick(rng, startSpeed_);
  if (simulationSpace_ == Space::World) {
    // Directions follow the emitter's rotation; the particle then lives on its own in the world.
    const float turn = transform().rotation() * kDegToRad;
    const auto rotate = [&](Vec3 v) {
      return Vec3{v.x * std::cos(turn) - v.y * std::sin(turn), v.x * std::sin(turn) + v.y * std::cos(turn), 0};
    };
    direction = rotate(direction);
    offset = rotate(offset);
    particle.position = transform().position() + offset;
  } else {
    particle.position = offset;
  }
  particle.velocity = direction * speed;
  // A particle born without lifetime is not stored, though its random draws have been used.
  if (particle.remainingLifetime > 0) state_->particles.push_back(particle);
}

void ParticleSystem::FireBursts(float to) {
  State& state = *state_;
  // The end is inclusive, so a burst exactly at `duration` still fires; one set later than that is
  // never reached.
  while (state.nextBurst < bursts_.size() && bursts_[state.nextBurst].time <= to) {
    Emit(bursts_[state.nextBurst].count);
    ++state.nextBurst;
  }
}

void ParticleSystem::Simulate(float seconds) {
  State& state = *state_;
  // The negated test turns away NaN as well as zero and negative steps.
  if (state.mode != Mode::Playing || !(seconds > 0)) return;
  // Live particles move before emission, so those born in this step keep their full lifetime and
  // starting point until the next one.
  for (Particle& particle : state.particles) {
    particle.remainingLifetime -= seconds;
    // Velocity changes before position: with gravity 10 and a step of 0.1, a resting particle
    // gains -1 and falls 0.1 at once.
    particle.velocity.y -= gravity_ * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(state.particles, [](const Particle& p) { return p.remainingLifetime <= 0; });

  // Emission walks the cycles the step covers, so a long step still fires every burst.
  float left = seconds;
  while (state.emitting && left > 0) {
    // With a duration of 5, a time of 4.9 and 0.3 left, a looping system takes 0.1 to the end,
    // wraps to 0 and takes the other 0.2.
    const float toEnd = duration_ - state.time;
    const bool reachesEnd = left >= toEnd;
    const float step = reachesEnd ? toEnd : left;
    FireBursts(state.time + step);
    state.emitDebt += rateOverTime_ * step;
    // Whole particles are emitted and the fraction carries over: at rate 10 and steps of 0.016 the
    // debt grows by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12. The cap also
    // keeps the cast within int range.
    const int owed = static_cast<int>(std::min(state.emitDebt, static_cast<float>(maxParticles_)));
    state.emitDebt -= static_cast<float>(owed);
    Emit(owed);
    left -= step;
    if (!reachesEnd) {
      state.time += step;
    } else if (looping_) {
      state.time = 0;
      // Without this the bursts would fire in the first cycle only.
      state.nextBurst = 0;
    } else {
      state.time = duration_;
      state.emitting = false;
    }
  }
  // Particles outlive emission, so the mode changes only after the last one is gone.
  if (!state.emitting && state.particles.empty()) SetMode(Mode::Stopped);
}

}  // namespace engine
