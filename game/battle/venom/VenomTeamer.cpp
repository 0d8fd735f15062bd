/*
 * Lets a virus catch others with its hands and carry them around. A hand's trigger checks the
 * virus it touches and raises an event; the teamer listening to it may refuse, or tells the hand
 * to attach a VenomTeamerCaptured to the catch. That component moves the catch to the hand's bind
 * point every frame and makes it ignore walls meanwhile. A hold ends through Release, called from
 * the hand or by the component itself, and its _released flag makes the ending happen once.
 */
#include "game/battle/venom/VenomTeamer.h"

#include "engine/render/SpriteRenderer.h"
#include "game/widgets/ParticleSystemWidget.h"

#include "engine/anim/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/venom/VenomCopy.h"
#include "game/battle/venom/VenomObstacle.h"

#include <algorithm>

namespace drovelGame {

// ---- VenomTeamerHand ----

void VenomTeamerHand::Register(engine::ComponentRegistry& registry) {
  registry.Register<VenomTeamerHand>("VenomTeamerHand")
      .Field("BindPos", &VenomTeamerHand::BindPos)
      .Field("teamerVenom", &VenomTeamerHand::teamerVenom);
}

void VenomTeamerHand::OnTriggerEnter(engine::Collider& other) {
  auto* venom = other.gameObject().GetComponent<VenomCommon>();
  if (venom && MayCapture(*venom)) EventVenomTeamerHandCaptureTarget.Raise(venom, this);
}

void VenomTeamerHand::OnDisable() { Release(); }

bool VenomTeamerHand::MayCapture(VenomCommon& venom) const {
  const VenomTeamer* teamer = teamerVenom.Get();
  // Refuses the teamer's own body, a second catch while the hand is full, and a virus that already
  // carries a captured component.
  if (!teamer || &venom == teamer || _venom || venom.gameObject().GetComponent<VenomTeamerCaptured>()) return false;
  if (dynamic_cast<const VenomObstacle*>(&venom) || !venom.GetCanCopy()) return false;
  // A catch may be as large as the teamer but not larger: split level 2 takes levels 1 and 2, not
  // 3.
  if (teamer->GetBallVO().DivideCount < venom.GetBallVO().DivideCount) return false;
  if (const auto* copier = dynamic_cast<const VenomCopy*>(&venom)) return copier->IsCanTeamrHand();
  return true;
}

void VenomTeamerHand::SetCapturedVenom(VenomCommon& venom) {
  VenomTeamer* teamer = teamerVenom.Get();
  if (!teamer) return;
  _isIngoreScale = true;
  _venom = &venom;
  _captured = venom.gameObject().AddComponent<VenomTeamerCaptured>();
  _captured->Init(*this, *teamer);
}

void VenomTeamerHand::Release() {
  if (!_venom) return;
  // The component ends the hold on its side first, which restores the wall collisions; only then
  // does the hand forget both references.
  if (VenomTeamerCaptured* captured = _captured.Get()) captured->Release();
  _captured = nullptr;
  _venom = nullptr;
  _isIngoreScale = false;
}

// ---- VenomTeamerCaptured ----

void VenomTeamerCaptured::Awake() { _capturedVenom = gameObject().GetComponent<VenomCommon>(); }

void VenomTeamerCaptured::Init(VenomTeamerHand& hand, VenomTeamer& teamer) {
  _hand = &hand;
  const auto* collider = gameObject().GetComponent<engine::CircleCollider2D>();
  const float radius = collider ? collider->radius() : 0;
  const engine::Transform* body = teamer.GetParent();
  const float bodyScale = body ? body->localScale().y : 1;
  // The catch's diameter is divided by the teamer's body scale: radius 0.5 and scale 2 add 0.5 to
  // the offset. Without a collider only the offset remains, and a scale of 0 counts as 1.
  radiusScale = offsetHandler + 2 * radius / (bodyScale != 0 ? bodyScale : 1);
  if (engine::GameObject* bind = hand.BindPos.Get()) bind->transform().SetLocalPosition({0, -radiusScale, 0});
}

void VenomTeamerCaptured::Start() {
  // A hold can end before Start runs. Ignoring walls then would last, because EndHold has already
  // run and will not do its work again.
  if (VenomCommon* venom = _capturedVenom.Get(); venom && !_released) venom->IgnoreWallCollision(true);
}

void VenomTeamerCaptured::Update() {
  if (_released) return;
  VenomTeamerHand* hand = _hand.Get();
  engine::GameObject* bind = hand ? hand->BindPos.Get() : nullptr;
  // The hold also ends when the hand is destroyed or inactive, or its bind point is gone, so a
  // catch is not left following nothing.
  if (!bind || !hand->gameObject().activeInHierarchy()) {
    Release();
    return;
  }
  // Overwrites the position the catch's own movement gave it.
  if (VenomCommon* venom = _capturedVenom.Get()) venom->transform().SetPosition(bind->transform().position());
}

void VenomTeamerCaptured::OnDisable() { Release(); }

// The component is already going, so only the hold is ended and no second Destroy is asked for.
void VenomTeamerCaptured::OnDestroy() { EndHold(); }

void VenomTeamerCaptured::Release() {
  if (_released) return;
  // Must come before Destroy: it sets _released, so the OnDisable and OnDestroy that follow find
  // nothing left to do.
  EndHold();
  world().Destroy(this);
}

void VenomTeamerCaptured::EndHold() {
  if (_released) return;
  _released = true;
  _hand = nullptr;
  if (VenomCommon* venom = _capturedVenom.Get()) venom->IgnoreWallCollision(false);
}

// ---- VenomTeamer ----

void VenomTeamer::Register(engine::ComponentRegistry& registry) {
  VenomCommon::Register<VenomTeamer>(registry, "VenomTeamer")
      .Field("HandsContent", &VenomTeamer::HandsContent)
      .Field("_hands", &VenomTeamer::_hands);
}

void VenomTeamer::Awake() {
  VenomCommon::Awake();
  for (const auto& ref : _hands) {
    if (VenomTeamerHand* hand = ref.Get()) {
      _captureListeners.push_back(hand->EventVenomTeamerHandCaptureTarget.Add(
          [this](VenomCommon* venom, VenomTeamerHand* from) { OnTargetCapture(venom, from); }));
    }
  }
}

void VenomTeamer::OnDestroy() {
  VenomCommon::OnDestroy();
  for (size_t i = 0; i < _hands.size() && i < _captureListeners.size(); ++i) {
    if (VenomTeamerHand* hand = _hands[i].Get()) {
      // Catches can outlive the teamer, so they are let go here and collide with walls again.
      hand->Release();
      hand->EventVenomTeamerHandCaptureTarget.Remove(_captureListeners[i]);
    }
  }
}

void VenomTeamer::KeepOwnSortingOrders(LayeredSortingOrders& orders) {
  for (const auto& ref : _hands) {
    if (VenomTeamerHand* hand = ref.Get()) orders.Keep(hand->gameObject().GetComponent<engine::SpriteRenderer>());
  }
}

void VenomTeamer::OnTargetCapture(VenomCommon* venom, VenomTeamerHand* hand) {
  if (!venom || !hand) return;
  const bool held = gameObject().GetComponent<VenomTeamerCaptured>() != nullptr;
  // A teamer that is itself held may not catch another teamer; otherwise two could end up carrying
  // each other.
  if (held && dynamic_cast<VenomTeamer*>(venom)) return;
  // OnDie empties the hands, so a touch reported after it must not fill one again.
  if (GetIsDie()) return;
  hand->SetCapturedVenom(*venom);
}

void VenomTeamer::OnDie() {
  VenomCommon::OnDie();
  for (const auto& ref : _hands) {
    if (VenomTeamerHand* hand = ref.Get()) hand->Release();
  }
}

void VenomTeamer::SetRotate() {
  StopSpin();
  engine::GameObject* ring = HandsContent.Get();
  // The hands' ring turns in place of the body: split level 2 gives 360 / 12 = 30.
  if (ring) SpinPart(ring->transform(), 360 / (6.0f * static_cast<float>(std::max(_ballVO.DivideCount, 1))));
}

void VenomTeamer::HurtZoom() {
  engine::Animation* animation = _venomAnimation.Get();
  // A hit during a running clip is passed over rather than restarting it, so quick hits do not
  // hold the animation at its first frames.
  if (!animation || _isExpandAnim || animation->isPlaying()) return;
  animation->Play("VenomHitTeam");
}

}  // namespace drovelGame
