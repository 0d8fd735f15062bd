/*
 * Slows the craft through a key while the scanner reports it near, and draws a line to it. The
 * scanner's "stay" call only notes the craft and subscribes to the scanner's per-frame call; that
 * call hands over the key once and then moves the line's ends. Leaving the circle, dying, being
 * disabled and being set up again all end in RecoverPlayerSpeed, which takes back key, line and
 * subscription together.
 */
#include "game/battle/venom/VenomSlower.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/craft/Player.h"
#include "game/battle/venom/VenomScanner.h"
#include "game/widgets/LineSprite.h"
#include "game/widgets/ParticleSystemWidget.h"

namespace drovelGame {

void VenomSlower::Register(engine::ComponentRegistry& registry) {
  VenomCommon::Register<VenomSlower>(registry, "VenomSlower")
      .Field("Line", &VenomSlower::Line)
      .Field("Scanner", &VenomSlower::Scanner);
}

void VenomSlower::Awake() {
  VenomCommon::Awake();
  _slowKey = "VenomSlower_" + std::to_string(gameObject().GetInstanceID());
  if (VenomScanner* scanner = Scanner.Get()) {
    _listeners = scanner->Listen([this](engine::GameObject* go) { OnTargetStay(go); },
                                 [this](engine::GameObject* go) { OnRemoveTarget(go); });
  }
}

void VenomSlower::OnDisable() { RecoverPlayerSpeed(); }

void VenomSlower::OnDestroy() {
  VenomCommon::OnDestroy();
  if (VenomScanner* scanner = Scanner.Get()) scanner->Unlisten(_listeners);
}

void VenomSlower::Update() {
  VenomCommon::Update();
  // Set on every frame before the scanner's LateUpdate, so a scan uses the radius of the current
  // split level.
  if (VenomScanner* scanner = Scanner.Get()) scanner->Radius = ScanRadius(_ballVO.DivideCount);
}

void VenomSlower::KeepOwnSortingOrders(LayeredSortingOrders& orders) {
  if (LineSprite* line = Line.Get()) orders.Keep(line->Renderer());
}

void VenomSlower::InitState(const BallVO& ballVO) {
  VenomCommon::InitState(ballVO);
  // A craft held in an earlier life is let go before the new one starts. The line's object is then
  // switched on, since a pause may have left it off.
  RecoverPlayerSpeed();
  if (LineSprite* line = Line.Get()) line->gameObject().SetActive(true);
}

void VenomSlower::Pause() {
  VenomCommon::Pause();
  // Switching off the object leaves _holdTold and the slow key as they are, so Continue needs only
  // to switch it on again.
  if (LineSprite* line = Line.Get()) line->gameObject().SetActive(false);
}

void VenomSlower::Continue() {
  VenomCommon::Continue();
  if (LineSprite* line = Line.Get()) line->gameObject().SetActive(true);
}

void VenomSlower::OnDie() {
  VenomCommon::OnDie();
  RecoverPlayerSpeed();
}

void VenomSlower::OnTargetStay(engine::GameObject* go) {
  Player* player = go ? go->GetComponent<Player>() : nullptr;
  if (!player || _slowPlayer.Get() == player) return;  // told every frame it stays near
  _slowPlayer = player;
  _holdTold = false;
  // The scanner raises its per-frame event after the "stay" calls of the same LateUpdate, so the
  // craft is slowed in the very frame it is found.
  ListenToFrames(true);
}

void VenomSlower::OnRemoveTarget(engine::GameObject* go) {
  const Player* player = go ? go->GetComponent<Player>() : nullptr;
  // Other objects leave the circle too; only the held craft's leaving ends the hold.
  if (player && _slowPlayer == player) RecoverPlayerSpeed();
}

void VenomSlower::OnProcessTarget() {
  Player* player = _slowPlayer.Get();
  if (!player || player->PlayerDead()) return;
  LineSprite* line = Line.Get();
  if (!_holdTold) {
    player->SlowVenomDown(SlowKey());
    if (line) line->Show(true);
    _holdTold = true;
  }
  if (line) {
    const engine::Vec2 from = transform().position().xy();
    const engine::GameObject* head = player->tranHead.Get();
    const engine::Vec3 nose = head ? head->transform().position() : player->transform().position();
    line->SetPosition(0, {from.x, from.y, 0});
    line->SetPosition(1, nose);
  }
}

// Can be called repeatedly: with no craft held there is no key to give back, and the other steps
// only set what is already set.
void VenomSlower::RecoverPlayerSpeed() {
  if (Player* player = _slowPlayer.Get()) player->RecoverSpeed(SlowKey());
  _slowPlayer.Reset();
  _holdTold = false;
  ListenToFrames(false);
  ShowLine(false);
}

void VenomSlower::ListenToFrames(bool listen) {
  VenomScanner* scanner = Scanner.Get();
  // A process id of 0 means not subscribed. Without this test a second subscription would
  // overwrite the first id, and the first could no longer be removed.
  if (!scanner || listen == (_listeners.process != 0)) return;
  if (listen) {
    _listeners.process = scanner->EventOnProcessTarget.Add([this] { OnProcessTarget(); });
  } else {
    scanner->EventOnProcessTarget.Remove(_listeners.process);
    _listeners.process = 0;
  }
}

void VenomSlower::ShowLine(bool shown) {
  if (LineSprite* line = Line.Get()) line->Show(shown);
}

// Levels 1 and 2 have radii of their own, larger than the 2 and 4 the product would give; level 3
// gives 2 x 3 = 6.
float VenomSlower::ScanRadius(int divideCount) const {
  if (divideCount == 1) return 3.5f;
  if (divideCount == 2) return 5;
  return _scanSmallestRadius * static_cast<float>(divideCount);
}

}  // namespace drovelGame
