#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/battle/venom/PartPulses.h"
#include "game/battle/venom/VenomCommon.h"

#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace drovelGame {

// The blast of a smallest blaster: touching the craft in play it destroys it, once. It goes away
// when its effect ends, and at once when the level is over.
class VenomBlasterExplo : public engine::Component {
 public:
  static constexpr const char* TAG = "Player";

  static void Register(engine::ComponentRegistry& registry);

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

// A virus that, at its smallest, swells for a second when shot to zero and then bursts into a
// blast that destroys the craft on contact, setting off nearby blasters that are almost spent.
// Larger blasters split like any virus.
class VenomBlaster : public VenomCommon {
 public:
  // Template fields of the base, "Needle1" and "Needle2".
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::GameObject> Needle1;
  engine::Ref<engine::GameObject> Needle2;

  void Awake() override;
  // The needles pulse as the virus moves.
  void Update() override;
  void KeepOwnSortingOrders(LayeredSortingOrders& orders) override;
  void InitState(const BallVO& ballVO) override;
  void Hitting(engine::Vec2 position, Bullet& bullet) override;
  using VenomCommon::Hitting;
  void Pause() override;
  void Continue() override;
  // The needle rings turn in place of the body.
  void SetRotate() override;
  void OnDie() override;
  void ChangeColor(engine::Color color) override;

  virtual void Exploding();
  void StartExplodeAnim();
  // Sets off the nearby blasters that are almost spent.
  void Explode();
  void TryExplode();
  void StopAnim();
  void Vibrate();

  bool IsExploding() const { return _isExploding; }

 private:
  float _threshold = 0.1f;
  float _explodeRadius = 3;
  engine::Sequence _explodeAnim;
  engine::Vec3 _pos;
  bool _isExploding = false;
  std::vector<engine::Ref<engine::SpriteRenderer>> _needles;
  PartPulses _needlePulses;
};

}  // namespace drovelGame
