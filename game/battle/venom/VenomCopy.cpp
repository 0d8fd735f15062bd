/*
 * Runs the copier's cycle, driven by scanner events and timers. TargetStay accepts a victim, saves
 * its record and stops the copier; once the swallow ends, HandlerCopy starts two timers, one
 * leading to SpawnChild and the other to the right to swallow again. CopyCanel is the way back
 * from an unfinished cycle. _copyTargetLife and _copyRound keep late callbacks and reused pooled
 * viruses out of the current one.
 */
#include "game/battle/venom/VenomCopy.h"

#include "engine/render/SpriteRenderer.h"
#include "game/widgets/ParticleSystemWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/timing/TimerScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/BallManger.h"
#include "game/battle/venom/VenomScanner.h"
#include "game/core/GameGlobalData.h"
#include "game/core/UIViewManager.h"

#include <cmath>

namespace drovelGame {

namespace {

constexpr float kEdgeMargin = 2;
constexpr float kNeedleHalfPeriod = 0.3f;
constexpr float kAppearSeconds = 0.4f;

}  // namespace

void VenomCopy::Register(engine::ComponentRegistry& registry) {
  VenomCommon::Register<VenomCopy>(registry, "VenomCopy")
      .Field("Scanner", &VenomCopy::Scanner)
      .Field("Needle1", &VenomCopy::Needle1)
      .Field("Needle2", &VenomCopy::Needle2);
}

// The scanner's listener and the timers capture this object, so both must go before it does.
void VenomCopy::OnDestroy() {
  VenomCommon::OnDestroy();
  Unsubscribe();
  CancelTimers();
}

void VenomCopy::Update() {
  _needlePulses.Prefetch();
  VenomCommon::Update();
  _needlePulses.Advance(world().time().deltaTime);
  if (isMoveInit && _curMoveSpeed == engine::Vec3{}) NewDirection();
  // A circle query costs the whole field, so the copier only looks around while it may swallow.
  if (const bool scan = _isCanCopy && _stayListener != 0; scan != _scanning) {
    if (VenomScanner* scanner = Scanner.Get()) scanner->SetEnabled(scan);
    _scanning = scan;
  }
}

void VenomCopy::KeepOwnSortingOrders(LayeredSortingOrders& orders) {
  for (const auto* needle : {&Needle1, &Needle2}) {
    if (engine::GameObject* object = needle->Get()) orders.Keep(object->GetComponent<engine::SpriteRenderer>());
  }
}

void VenomCopy::InitState(const BallVO& ballVO) {
  VenomCommon::InitState(ballVO);
  CancelTimers();
  ForgetSwallowed();
  VenomScanner* scanner = Scanner.Get();
  // The scanner's real state is read back because Update touches the scanner only when this flag
  // differs from what it wants.
  _scanning = scanner && scanner->enabled();
  if (scanner && _circleCollider2D) {
    const float reach = _circleCollider2D->radius() + _scanSmallestRadius;
    if (std::abs(scanner->Radius - reach) > 0.01f) scanner->Radius = reach;
  }
  Subscribe();
  _isCanCopy = false;
  _canTeam = true;
  isMoveInit = false;
  MoveYTweenDis(_normalDistance);
  CopyStartTimer = world().timers().Once(
      _copyStartTime, [this] { _isCanCopy = true; }, this);
}

void VenomCopy::Pause() {
  VenomCommon::Pause();
  CancelTimers();
}

void VenomCopy::Continue() {
  VenomCommon::Continue();
  // Pause cancelled the timers, so nothing else would set _isCanCopy again. CopyCanel does it at
  // once, whether a copy was under way or only a wait was running.
  if (!_isCanCopy) CopyCanel();
}

void VenomCopy::OnDie() {
  VenomCommon::OnDie();
  CancelTimers();
  // A copier that dies in play lets its catch out; one taken off the field takes it along.
  if (_isDie && GameGlobalData::GameState == GameState::Gaming) {
    ReleaseSwallowed();
  } else {
    ForgetSwallowed();
  }
}

void VenomCopy::TargetStay(engine::GameObject* go) {
  if (!_isCanCopy || GameGlobalData::IsDie || GameGlobalData::GameState != GameState::Gaming || !go) return;
  auto* victim = go->GetComponent<VenomCommon>();
  // Most of a crowd is too large to swallow: that test comes before the costlier one of the kind.
  if (!victim || victim->GetBallVO().DivideCount >= _ballVO.DivideCount || dynamic_cast<VenomCopy*>(victim)) return;
  if (!victim->GetCanCopy() || victim->GetIsDie() || victim->GetIsPause() || victim->GetIsCopyProess()) return;
  if (CheckBounds()) return;

  Unsubscribe();
  // Record and velocity are copied now, since the victim is freed once swallowed and SpawnChild
  // needs both two seconds after that.
  _copyTargetBallVo = victim->GetBallVO();
  _copySpeed = victim->GetCurrMoveSpeed().xy();
  ReleaseTeamrCaptured();
  _isCanCopy = false;
  _canTeam = false;
  _isIgnoreWall = true;
  _isIgnoreBullet = true;
  SetMoveSpeed(0, {0, 0});
  isMoveInit = false;
  _copyTarget = victim;
  _copyTargetLife = victim->Life();
  // The callback carries this number: if round 5 is given up, ForgetSwallowed makes it 6 and the
  // late call for 5 does nothing. The Ref covers a copier destroyed meanwhile.
  const int round = ++_copyRound;
  engine::Ref<VenomCopy> self = this;
  // Comes last because a refusal calls CopyCanel right here, which undoes the state set above.
  victim->HandleCopyProess(
      transform().position(),
      [self, round] {
        if (VenomCopy* copier = self.Get(); copier && copier->_copyRound == round) copier->HandlerCopy();
      },
      *this);
}

void VenomCopy::HandlerCopy() {
  MoveYTweenDis(_copyStateDistance);
  // Both timers count from the end of the swallow, so the copy appears after 2 s and the copier
  // then flies 4 s more before it can swallow again.
  engine::TimerScheduler& timers = world().timers();
  CopyStatTimer = timers.Once(
      _copyPowerTime, [this] { CopyStayCompelte(); }, this);
  CantCopyTimer = timers.Once(
      _copyStayTime, [this] { CantCopyCompelte(); }, this);
}

void VenomCopy::CopyStayCompelte() {
  CopyStatTimer = {};
  _canTeam = true;
  _isIgnoreWall = false;
  _isIgnoreBullet = false;
  MoveYTweenDis(_normalDistance);
  NewDirection();
  isMoveInit = true;
  SpawnChild();
}

void VenomCopy::SpawnChild() {
  // The swallowed virus now lives on as the copy: its share leaves the load and the level's need.
  ForgetSwallowed();
  BarrierBase* made =
      BallManger::Instance().CreateOne(transform().localPosition(), _ballVO.BallID, _copyTargetBallVo.HitCount, 0);
  GameGlobalData::ShowValue -= _copyTargetBallVo.ShowValue;
  GameGlobalData::SetCleanVenomNeedHitCount(_copyTargetBallVo.DivideCount);
  auto* copy = dynamic_cast<VenomCopy*>(made);
  if (!copy) return;
  // The copy leaves opposite to the victim's flight, at its own speed. A victim going right at (3,
  // 0) gives an angle of 90, which is left; one falling straight down gives 0, which is up. After
  // a victim that stood still, the copy keeps the heading it was created with.
  if (_copySpeed.SqrLength() > 0) {
    const engine::Vec2 away = -_copySpeed;
    copy->SetMoveSpeed(std::atan2(-away.x, away.y) * engine::kRadToDeg, {0, copy->GetInitMoveSpeed()});
  }
  copy->StartApperaAnim();
}

void VenomCopy::CantCopyCompelte() {
  CantCopyTimer = {};
  _isCanCopy = true;
  Subscribe();
}

void VenomCopy::CopyCanel() {
  CopyStatTimer.Cancel();
  CopyStatTimer = {};
  ReleaseSwallowed();
  _canTeam = true;
  _isIgnoreWall = false;
  _isIgnoreBullet = false;
  MoveYTweenDis(_normalDistance);
  NewDirection();
  CantCopyTimer.Cancel();
  CantCopyTimer = {};
  _isCanCopy = true;
  isMoveInit = true;
  Subscribe();
}

void VenomCopy::MoveYTweenDis(float distance) {
  _needlePulses.Restart(kNeedleHalfPeriod);
  // The needles swing in opposition: a distance of 0.15 gives one +0.15 and the other -0.15. Each
  // returns to its origin first, so a new distance does not build on the offset left by the old
  // one.
  float sign = 1;
  for (const auto* ref : {&Needle1, &Needle2}) {
    if (engine::GameObject* needle = ref->Get()) {
      engine::Transform& node = needle->transform();
      node.SetLocalPosition({0, 0, 0});
      _needlePulses.Add(node, PartPulses::Axis::PositionY, sign * distance);
    }
    sign = -sign;
  }
}

bool VenomCopy::CheckBounds() const {
  const engine::Vec3 at = transform().localPosition();
  return std::abs(at.y) > ScreenHalfHeight() - kEdgeMargin || std::abs(at.x) > UIViewManager::Screen_WF - kEdgeMargin;
}

void VenomCopy::StartApperaAnim() {
  if (!_parentTran) return;
  _parentTran->SetLocalScale({0, 0, 0});
  world().tweens().Scale(*_parentTran, _ballVO.Scale, kAppearSeconds).SetEase(engine::Ease::InOutBack);
}

void VenomCopy::NewDirection() { ChangeDirectionAsSplit(_ballVO.Dir); }

void VenomCopy::Subscribe() {
  VenomScanner* scanner = Scanner.Get();
  // A nonzero id means it is already listening. A second listener would report each victim twice,
  // and one of the two could not be removed, as only one id is kept.
  if (!scanner || _stayListener) return;
  _stayListener = scanner->EventOnTargetStay.Add([this](engine::GameObject* go) { TargetStay(go); });
}

void VenomCopy::Unsubscribe() {
  if (VenomScanner* scanner = Scanner.Get(); scanner && _stayListener) scanner->EventOnTargetStay.Remove(_stayListener);
  _stayListener = 0;
}

void VenomCopy::CancelTimers() {
  for (engine::Timer* timer : {&CopyStartTimer, &CopyStatTimer, &CantCopyTimer}) {
    timer->Cancel();
    *timer = {};
  }
}

void VenomCopy::ReleaseSwallowed() {
  VenomCommon* victim = _copyTarget.Get();
  // The pool may have handed the same object out again; a changed life count shows that, and such
  // a virus is left alone.
  const bool same = victim && victim->Life() == _copyTargetLife;
  const engine::Vec3 at = transform().position();
  // Forgetting comes first, so the swallow's end callback is already out of date when the victim
  // returns to play.
  ForgetSwallowed();
  if (same) victim->ReleaseFromCopy(at);
}

void VenomCopy::ForgetSwallowed() {
  _copyTarget = nullptr;
  ++_copyRound;
}

}  // namespace drovelGame
