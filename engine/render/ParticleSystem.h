#pragma once

#include "engine/core/Component.h"
#include "engine/render/Gradient.h"
#include "engine/render/Particle.h"
#include "engine/render/ResetOnCopy.h"
#include "engine/util/Random.h"

#include <cstdint>
#include <vector>

namespace engine {

class ComponentRegistry;

// Emits, moves and ages particles; a ParticleSystemRenderer on the same object draws them.
//
// A system plays for `duration` seconds (again and again when `looping`), emitting
// `rateOverTime` particles a second plus its bursts. Each particle starts at a random point of a
// circle of `shapeRadius`, moving outward within `shapeArc` degrees around the object's up
// direction, with a random lifetime, speed and size from their ranges, the start colour, and is
// tinted over its life by the colour over lifetime. Stopping ends emission; the system counts as
// stopped once its last particle has died. Randomness comes from the system's own seeded source,
// so a run gives the same particles every time.
//
// Template fields: "duration", "looping", "playOnAwake", "startLifetime", "startSpeed",
// "startSize" (a number or [min, max]), "startColor", "gravity", "simulationSpace" ("Local",
// "World"), "maxParticles", "useUnscaledTime", "rateOverTime", "bursts" ([{"time", "count"}]),
// "shapeRadius", "shapeArc", "colorOverLifetime" ([{"time", "color"}]), "randomSeed".
class ParticleSystem : public Component {
 public:
  struct Range {
    float min = 0, max = 0;
  };
  struct Burst {
    float time = 0;
    int count = 0;
  };
  enum class Space { Local, World };
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  static void Register(ComponentRegistry& registry);

  // Starts playing (from time 0 unless paused, when it resumes). `withChildren`: every particle
  // system below this object too.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  // Removes every live particle.
  void Clear(bool withChildren = true);
  // Emits `count` particles at once (up to the particle limit).
  void Emit(int count);

  bool isPlaying() const { return state_->mode == Mode::Playing; }
  bool isPaused() const { return state_->mode == Mode::Paused; }
  bool isStopped() const { return state_->mode == Mode::Stopped; }
  bool isEmitting() const { return state_->mode == Mode::Playing && state_->emitting; }
  // Seconds into the current cycle of `duration`.
  float time() const { return state_->time; }
  void SetTime(float seconds);

  int particleCount() const { return static_cast<int>(state_->particles.size()); }
  const std::vector<Particle>& particles() const { return state_->particles; }
  // Replaces the live particles; those past their lifetime and any beyond the limit are dropped.
  void SetParticles(std::vector<Particle> particles);
  // The colour a particle shows now: its start colour tinted by the colour over lifetime.
  Color CurrentColor(const Particle& particle) const;

  Color startColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  const Gradient& colorOverLifetime() const { return colorOverLifetime_; }
  void SetColorOverLifetime(Gradient gradient) { colorOverLifetime_ = std::move(gradient); }

  float duration() const { return duration_; }
  void SetDuration(float seconds);
  bool looping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  Range startLifetime() const { return startLifetime_; }
  void SetStartLifetime(Range seconds) { startLifetime_ = seconds; }
  Range startSpeed() const { return startSpeed_; }
  void SetStartSpeed(Range speed) { startSpeed_ = speed; }
  Range startSize() const { return startSize_; }
  void SetStartSize(Range size) { startSize_ = size; }
  float rateOverTime() const { return rateOverTime_; }
  void SetRateOverTime(float perSecond);
  const std::vector<Burst>& bursts() const { return bursts_; }
  void SetBursts(std::vector<Burst> bursts);
  int maxParticles() const { return maxParticles_; }
  void SetMaxParticles(int count);
  Space simulationSpace() const { return simulationSpace_; }
  void SetSimulationSpace(Space space) { simulationSpace_ = space; }
  float gravity() const { return gravity_; }
  void SetGravity(float unitsPerSecondSquared) { gravity_ = unitsPerSecondSquared; }
  float shapeRadius() const { return shapeRadius_; }
  void SetShapeRadius(float radius) { shapeRadius_ = radius; }
  float shapeArc() const { return shapeArc_; }
  void SetShapeArc(float degrees) { shapeArc_ = degrees; }
  bool useUnscaledTime() const { return useUnscaledTime_; }
  void SetUseUnscaledTime(bool unscaled) { useUnscaledTime_ = unscaled; }
  void SetRandomSeed(uint32_t seed);

  // Stopped until played.
  ParticleSystem() { SetFrameIdle(true); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Advances the simulation by `seconds` (what Update does with the frame's time).
  void Simulate(float seconds);

 private:
  enum class Mode { Stopped, Playing, Paused };
  struct State {
    Mode mode = Mode::Stopped;
    bool emitting = false;
    float time = 0;
    float emitDebt = 0;    // fractional particles owed by the rate
    size_t nextBurst = 0;  // bursts of this cycle already fired
    std::vector<Particle> particles;
    Random random;
    bool seeded = false;
  };

  template <typename Action>
  void ForSystems(bool withChildren, Action action);
  void PlaySelf();
  void SetMode(Mode mode);
  void EmitOne();
  void FireBursts(float to);
  Random& random();

  float duration_ = 5;
  bool looping_ = true;
  bool playOnAwake_ = true;
  Range startLifetime_{5, 5};
  Range startSpeed_{5, 5};
  Range startSize_{1, 1};
  Color startColor_ = Color::White();
  float gravity_ = 0;
  Space simulationSpace_ = Space::Local;
  int maxParticles_ = 1000;
  bool useUnscaledTime_ = false;
  float rateOverTime_ = 10;
  std::vector<Burst> bursts_;  // by time
  float shapeRadius_ = 0;
  float shapeArc_ = 360;
  Gradient colorOverLifetime_;
  uint32_t randomSeed_ = 1;
  ResetOnCopy<State> state_;
};

}  // namespace engine
