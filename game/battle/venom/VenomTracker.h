#pragma once

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/battle/venom/VenomCommon.h"
#include "game/battle/venom/VenomScanner.h"

#include <vector>

namespace drovelGame {

class Player;

// A virus that bends its course toward the craft while the craft is inside its scanner's circle,
// with a fan of tentacles that reach out when it locks on: the one facing the craft first, then
// its neighbours on both sides. For its first second on the field it ignores the craft.
class VenomTracker : public VenomCommon {
 public:
  // Template fields of the base and "Scanner", "TentacleSp", "TentacleTran", "TentacleCount",
  // "NormalStateRadius", "TrackedStateRadius", "AnimDuration", "AnimInterval",
  // "ScanSmallestRadius", "TestScannerRadius", "IsShowScannerRadius".
  static void Register(engine::ComponentRegistry& registry);

  static constexpr float kPauseTrackingSeconds = 1;
  static constexpr float kTentacleScale = 0.6f;

  engine::Ref<VenomScanner> Scanner;
  engine::SpritePtr TentacleSp;
  engine::Ref<engine::GameObject> TentacleTran;
  int TentacleCount = 16;
  float NormalStateRadius = 0.4f;
  float TrackedStateRadius = 0.65f;
  float AnimDuration = 0.3f;
  float AnimInterval = 0.1f;
  // The scan radius as a multiple of the collider's.
  float ScanSmallestRadius = 4;
  engine::Ref<engine::GameObject> TestScannerRadius;
  bool IsShowScannerRadius = false;

  // Creation: listens to its scanner.
  void Awake() override;
  void OnDestroy() override;
  // Lays out the tentacles before the base's reset; then a second without locking on.
  void InitState(const BallVO& ballVO) override;
  // Every frame: the circle follows the collider, and a locked-on tracker turns toward the craft.
  void Update() override;
  void Pause() override;
  void Continue() override;
  void ChangeColor(engine::Color color) override;

  void OnPlayerStay(engine::GameObject* go);
  void OnPlayerRemove(engine::GameObject* go);

  // Hides every tentacle.
  virtual void ClearTentacles();
  // Makes the tentacles the first time, then places them again: in a ring at the idle radius,
  // each pointing outward.
  virtual void InitTentacles();
  virtual void PlayFindTargetAnim();
  virtual void PlayMissTargetAnim();

  bool GetIsTracked() const { return _target.IsAlive(); }
  bool IsPauseTracking() const { return _isPauseTracking; }
  const std::vector<engine::Ref<engine::SpriteRenderer>>& Tentacles() const { return _tentacleRenderers; }

 private:
  // Moves tentacle `index` along its own up direction to `radius` from the centre.
  void MoveTentacle(int index, float radius, float delay);

  bool _isTentaclesInited = false;
  engine::Ref<Player> _target;
  std::vector<engine::Ref<engine::SpriteRenderer>> _tentacleRenderers;
  bool _isPauseTracking = true;
  engine::Sequence _pauseTrackingTimer;
  VenomScanner::Listeners _listeners;
};

}  // namespace drovelGame
