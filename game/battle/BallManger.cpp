/*
 * Forwards level calls to the current level object, which Init selects. _levelCoomon owns the one
 * level object made here and _curLevel is a plain pointer to it, null until the first Init. Until
 * then, calls through _curLevel do nothing or return zero, null or an empty list.
 */
#include "game/battle/BallManger.h"

#include "game/battle/level/LevelCoomon.h"

namespace drovelGame {

BallManger::BallManger() : _levelCoomon(std::make_unique<LevelCoomon>()) {}

// Defined here because deleting through the unique_ptr needs the complete LevelCoomon, which the
// header only declares.
BallManger::~BallManger() = default;

void BallManger::Init(int curLevel, const LevelStruct& level) {
  const auto type = static_cast<LevelType>(level.Type);
  // A Reward level keeps the current level object; the first level of a run always gets one.
  if (type == LevelType::Common || type == LevelType::Boss || !_curLevel) _curLevel = _levelCoomon.get();
  // Not null here for any type, even an unknown one, since the line above fills an empty
  // _curLevel.
  _curLevel->SetLevelData(curLevel, level);
}

void BallManger::Start() {
  if (_curLevel) _curLevel->SetTimer();
}

float BallManger::GetCurProgress() { return _curLevel ? _curLevel->GetCurProgress() : 0.0f; }

engine::Transform* BallManger::GetBarrierTran() { return _curLevel ? _curLevel->GetBarrierTran() : nullptr; }

std::vector<engine::Transform*> BallManger::GetBarrierTrans() {
  return _curLevel ? _curLevel->GetBarrierTrans() : std::vector<engine::Transform*>{};
}

int BallManger::GetProgress() { return _curLevel ? _curLevel->LevelProgress() : 0; }

void BallManger::Clean() {
  if (_curLevel) _curLevel->CleanAllBallList();
}

void BallManger::Destroy() {
  if (_curLevel) _curLevel->Destroy();
}

void BallManger::DestroyWithOutType(const std::vector<int>& types) {
  if (_curLevel) _curLevel->DestroyWithOutType(types);
}

void BallManger::OnIce(bool isIce) {
  if (_curLevel) _curLevel->OnIce(isIce);
}

void BallManger::Pause() {
  if (_curLevel) _curLevel->Pause();
}

void BallManger::Stop() {
  if (_curLevel) _curLevel->Stop();
}

void BallManger::Continue() {
  if (_curLevel) _curLevel->Continue();
}

void BallManger::Divide(engine::Vec3 position, const BallVO& parent) {
  if (_curLevel) _curLevel->Divide(position, parent);
}

BarrierBase* BallManger::CreateOne(engine::Vec3 position, int venomID, float hitCount, int childFlag) {
  return _curLevel ? _curLevel->CreateOneBall(position, venomID, hitCount, childFlag) : nullptr;
}

// Needs no null check, unlike the calls above: the constructor makes this object, so it exists
// even before Init.
void BallManger::Invading() { _levelCoomon->Invading(); }

}  // namespace drovelGame
