#pragma once

namespace engine {

// The frame clock. Scaled time follows `timeScale`; unscaled and real time do not.
struct Time {
  static constexpr float kFixedStep = 1.f / 60.f;

  float deltaTime = 0;          // scaled seconds of this frame
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // real seconds since start
  long long frameCount = 0;
  int targetFrameRate = 60;
  float fixedDeltaTime = kFixedStep;
  float maximumDeltaTime = 1.f / 3.f;  // a long stall counts as at most this much

  void Advance(float unscaledDelta);
  double realtimeSinceStartup() const { return unscaledTime; }
};

}  // namespace engine
