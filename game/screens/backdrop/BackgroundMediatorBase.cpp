/*
 * Moves and scales a backdrop layer in response to background notifications. Init and change show
 * the level's picture and snap the scale to the home value, while a zoom notification tweens the
 * scale and starts the drift. The drift is a repeating timer that reads the global touch position
 * and nudges the layer by DriftStep. Derived classes supply the layer and the pictures.
 */
#include "game/screens/backdrop/BackgroundMediatorBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/mvc/Notification.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/config/GameJson.h"

#include <algorithm>
#include <utility>

namespace drovelGame {

BackgroundMediatorBase::BackgroundMediatorBase(std::string name, bool driftsVertically)
    : Mediator(std::move(name)), driftsVertically_(driftsVertically) {}

// The drift's callback and the zoom reach this mediator, so neither may outlive it.
BackgroundMediatorBase::~BackgroundMediatorBase() {
  _timer.Cancel();
  zoom_.Kill();
}

std::vector<std::string> BackgroundMediatorBase::ListNotificationInterests() const {
  return {Mediators::BG_INIT, Mediators::BG_ZOOM, Mediators::BG_MOVE, Mediators::BG_CHANGE, Mediators::BG_CHANGE_TEST};
}

void BackgroundMediatorBase::HandleNotification(const engine::mvc::Notification& notification) {
  const std::string& name = notification.GetName();
  if (name == Mediators::BG_INIT) {
    OnBgInit();
  } else if (name == Mediators::BG_CHANGE) {
    ChangeToLevel();
  } else if (name == Mediators::BG_ZOOM) {
    Zoom(notification.BodyBool());
    StartDrift();
    // The hook comes last, so a derived class finds the zoom and the drift already requested.
    OnZoomed();
  } else if (name == Mediators::BG_CHANGE_TEST) {
    ShowTest(notification.BodyInt());
  }
}

int BackgroundMediatorBase::LevelBackground(int count) {
  const int bgId = GameJson::Instance().LevelJson[GameGlobalData::CurLevel].BgID;
  // A BgID of 9 with 5 backgrounds gives 5, and 0 gives 1. Raising count to at least 1 keeps the
  // clamp's bounds in order when there are none.
  return std::clamp(bgId, 1, std::max(count, 1));
}

engine::Vec2 BackgroundMediatorBase::DriftStep(engine::Vec2 position, engine::Vec2 touch, bool vertical) {
  const engine::Vec2 away = touch.Normalized();
  const engine::Vec2 target{std::clamp(position.x - away.x, -DRIFT_LIMIT, DRIFT_LIMIT),
                            vertical ? std::clamp(position.y - away.y, -DRIFT_LIMIT, DRIFT_LIMIT) : position.y};
  // From (0, 0) with touch (3, 4), away is (0.6, 0.8), the target (-0.6, -0.8) and the result
  // (-0.42, -0.56). Since the target is clamped, a position within the limit stays within it.
  return position + DRIFT_FOLLOW * (target - position);
}

void BackgroundMediatorBase::ChangeToLevel() {
  ShowLevel();
  // A zoom still running would go on writing the scale and undo the snap below.
  zoom_.Kill();
  if (engine::RectTransform* layer = ZoomLayer()) layer->transform().SetLocalScale({ZOOM_0, ZOOM_0, ZOOM_0});
}

void BackgroundMediatorBase::Zoom(bool zoomIn) {
  engine::RectTransform* layer = ZoomLayer();
  engine::World* world = engine::World::Current();
  if (!layer || !world) {
    engine::log::Warn("BackgroundView has no layer to zoom:{}", GetMediatorName());
    return;
  }
  // Only one tween may drive the scale; the new one starts from wherever the old one stopped.
  zoom_.Kill();
  zoom_ = world->tweens().Scale(layer->transform(), zoomIn ? ZOOM_0 : ZOOM_1, ZOOM_DURATION);
}

void BackgroundMediatorBase::StartDrift() {
  // Every zoom notification ends up here, in or out, and a timer already held is kept so that
  // drifts do not stack.
  if (_timer) return;
  engine::RectTransform* layer = ZoomLayer();
  engine::World* world = engine::World::Current();
  if (!layer || !world) return;
  // Bound to the layer's object: the drift ends with the screen.
  _timer = world->timers().Repeat(
      DRIFT_PERIOD, [] {},
      [this, target = engine::Ref<engine::RectTransform>(layer)](float) {
        // The layer is held weakly and looked up on each call, so nothing moves once it is gone.
        if (engine::RectTransform* moving = target.Get()) {
          moving->SetAnchoredPosition(
              DriftStep(moving->anchoredPosition(), GameGlobalData::TouchPos, driftsVertically_));
        }
      },
      &layer->gameObject());
}

}  // namespace drovelGame
