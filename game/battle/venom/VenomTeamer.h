#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battle/venom/EventVenomTeamerHandCaptureTarget.h"
#include "game/battle/venom/VenomCommon.h"

#include <vector>

namespace drovelGame {

class VenomTeamer;
class VenomTeamerCaptured;

// One hand of a teamer's ring. Touching a virus it may take, it tells its teamer, which lets it
// hold the virus at its bind point. A hand takes one virus per life of its teamer: it stays taken
// after the held virus dies, until the teamer lets go of everything.
class VenomTeamerHand : public engine::Component {
 public:
  // Template fields: "BindPos" (where the held virus sits) and "teamerVenom" (the owner).
  static void Register(engine::ComponentRegistry& registry);

  drovelGame::EventVenomTeamerHandCaptureTarget EventVenomTeamerHandCaptureTarget;
  engine::Ref<engine::GameObject> BindPos;
  engine::Ref<VenomTeamer> teamerVenom;

  void OnTriggerEnter(engine::Collider& other) override;
  // A hand taken out of the ring lets go.
  void OnDisable() override;

  void SetCapturedVenom(VenomCommon& venom);
  // Lets go of the held virus, if this hand's hold on it is still the one on it.
  void Release();

  bool isIngoreScale() const { return _isIngoreScale; }
  VenomCommon* HeldVenom() const { return _venom.Get(); }

 private:
  // The grab test: a free hand, a virus no one holds, not an obstacle, copyable, of the teamer's
  // split level or smaller, and a copier only between its copies.
  bool MayCapture(VenomCommon& venom) const;

  bool _isIngoreScale = false;
  engine::Ref<VenomCommon> _venom;
  engine::Ref<VenomTeamerCaptured> _captured;
};

// The hold itself, put on a held virus: it keeps the virus at the hand's bind point and off the
// walls, and ends as soon as the virus, the hand or the teamer leaves play.
class VenomTeamerCaptured : public engine::Component {
 public:
  // Sets the bind point's distance from the hand from the held virus's size.
  void Init(VenomTeamerHand& hand, VenomTeamer& teamer);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The virus collides with walls again and the hold ends.
  void Release();

  VenomTeamerHand* Hand() const { return _hand.Get(); }
  float radiusScale = 0;
  float offsetHandler = 0.1f;

 private:
  void EndHold();

  engine::Ref<VenomCommon> _capturedVenom;
  engine::Ref<VenomTeamerHand> _hand;
  bool _released = false;
};

// A virus with a ring of hands turning around it that grab viruses of its own split level or
// smaller and swing them round until it dies.
class VenomTeamer : public VenomCommon {
 public:
  // Template fields of the base, "HandsContent" (the turning ring) and "_hands".
  static void Register(engine::ComponentRegistry& registry);

  engine::Ref<engine::GameObject> HandsContent;
  std::vector<engine::Ref<VenomTeamerHand>> _hands;

  void Awake() override;
  void OnDestroy() override;
  void KeepOwnSortingOrders(LayeredSortingOrders& orders) override;
  // The ring turns in place of the body.
  void SetRotate() override;
  // Every hand lets go.
  void OnDie() override;
  void HurtZoom() override;

  void OnTargetCapture(VenomCommon* venom, VenomTeamerHand* hand);

 private:
  std::vector<engine::Event<>::Id> _captureListeners;
};

}  // namespace drovelGame
