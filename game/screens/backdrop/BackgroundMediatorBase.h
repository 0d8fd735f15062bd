#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/mvc/Mediator.h"
#include "engine/timing/Timer.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace drovelGame {

// What both backdrops do alike under the mediator name "BACKGROUND": the zoom between the home
// screen and the battle, and the drift away from the finger once a battle has started. A backdrop
// says what its zoomed layer is and how it shows a background.
class BackgroundMediatorBase : public engine::mvc::Mediator {
 public:
  static constexpr float ZOOM_0 = 1.5f;  // home screen
  static constexpr float ZOOM_1 = 1.1f;  // battle
  static constexpr float ZOOM_DURATION = 0.5f;
  static constexpr float DRIFT_PERIOD = 0.1f;
  static constexpr float DRIFT_LIMIT = 30.f;  // canvas units from the centre, per moving axis
  static constexpr float DRIFT_FOLLOW = 0.7f;

  ~BackgroundMediatorBase() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::mvc::Notification& notification) override;

  // The background number of the current level's row, clamped to [1, count].
  static int LevelBackground(int count);
  // One frame of drift: the position moves 0.7 of the way to one unit away from the touch's side,
  // held within the limit; without `vertical` only x moves.
  static engine::Vec2 DriftStep(engine::Vec2 position, engine::Vec2 touch, bool vertical);

  // The drift timer; none until the first zoom.
  const engine::Timer& timer() const { return _timer; }

 protected:
  BackgroundMediatorBase(std::string name, bool driftsVertically);

  // Start-up; the default shows the level's background as a change does.
  virtual void OnBgInit() { ChangeToLevel(); }
  // Shows the current level's background.
  virtual void ShowLevel() = 0;
  // Shows the debug screen's choice (0-based).
  virtual void ShowTest(int index) = 0;
  // Called after a zoom has begun; empty by default.
  virtual void OnZoomed() {}
  // The layer that zooms and drifts; null once the screen is gone.
  virtual engine::RectTransform* ZoomLayer() const = 0;

  // Shows the level's background and puts the zoom back to the home screen's at once.
  void ChangeToLevel();

 private:
  void Zoom(bool zoomIn);
  void StartDrift();

  bool driftsVertically_;
  engine::Timer _timer;
  engine::Tween zoom_;
};

}  // namespace drovelGame
