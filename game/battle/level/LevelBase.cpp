/*
 * Keeps the viruses of a level in pools, one list per template path, and works out the coins they
 * carry. TakeFromPool reuses an inactive member or instantiates a new one; whether a member is
 * free is read from its object's active state alone, so no separate record has to be kept in step.
 * The pause, clean and destroy calls walk the same lists through ForEachMember. GetCoinVO splits a
 * coin total among a virus's smallest descendants, and GetCoinCost turns each share into
 * denominations.
 */
#include "game/battle/level/LevelBase.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/util/Random.h"
#include "game/core/ResPath.h"
#include "game/core/UIViewManager.h"
#include "game/core/config/GameJson.h"

#include <algorithm>
#include <array>

namespace drovelGame {

namespace {

// By kind (Venom), from Common on.
constexpr std::array<const char*, 12> kVenomPaths{
    ResPath::VENOM_0,       ResPath::VENOM_HEALER,         ResPath::VENOM_SLOWER,   ResPath::VENOM_SPAWNER,
    ResPath::VENOM_TRACKER, ResPath::VENOM_REGENERATIONER, ResPath::VENOM_SPLASHER, ResPath::VENOM_SPRINTER,
    ResPath::VENOM_BLASTER, ResPath::VENOM_OBSTACLE,       ResPath::VENOM_TEAMER,   ResPath::VENOM_COPY};

// The data splits a virus at most five times; the cap keeps 2^(d-1) leaves small for bad rows.
constexpr int kMaxDivideCount = 16;

bool IsFree(const BarrierBase& member) { return !member.gameObject().activeSelf(); }

void DestroyMember(BarrierBase& member) {
  engine::GameObject& object = member.gameObject();
  object.world().Destroy(&object);
}

}  // namespace

// Keeps the timer from calling back into a level that is gone. Pooled objects are not destroyed
// here; that is what Destroy does.
LevelBase::~LevelBase() { _timer.Cancel(); }

void LevelBase::SetLevelData(int curLevel, const LevelStruct& level) {
  (void)curLevel;
  (void)level;
  _dataList.clear();
}

void LevelBase::StopTimer() {
  if (_timer && !_timer.IsCancelled()) _timer.Cancel();
}

void LevelBase::PauseTimer() {
  if (_timer && !_timer.IsPaused() && !_timer.IsCancelled()) _timer.Pause();
}

void LevelBase::ResumeTimer() {
  if (_timer && _timer.IsPaused() && !_timer.IsCancelled()) _timer.Resume();
}

void LevelBase::Divide(engine::Vec3 position, const BallVO& parent) {
  (void)position;
  (void)parent;
}

BarrierBase* LevelBase::CreateOneBall(engine::Vec3 position, int venomID, float hitCount, int childFlag) {
  (void)position;
  (void)venomID;
  (void)hitCount;
  (void)childFlag;
  return nullptr;
}

// Finds the list by a linear search over the paths and adds an empty one the first time a path is
// asked for.
std::vector<engine::Ref<BarrierBase>>& LevelBase::PoolList(const std::string& key) {
  for (auto& [path, list] : _objPool) {
    if (path == key) return list;
  }
  return _objPool.emplace_back(key, std::vector<engine::Ref<BarrierBase>>{}).second;
}

// Returns an active member, which thereby counts as taken. The result is null when there is no
// current world, when the template yields no virus, or when the first free member fails `isKind`;
// later members are not tried in that case.
BarrierBase* LevelBase::TakeFromPool(const std::string& key, bool (*isKind)(const BarrierBase&)) {
  std::vector<engine::Ref<BarrierBase>>& list = PoolList(key);
  // One walk to the first free member (a crowded field's pool holds thousands); objects freed
  // behind the pool's back (a world torn down) are forgotten on the way.
  for (auto it = list.begin(); it != list.end();) {
    BarrierBase* member = it->Get();
    if (!member) {
      it = list.erase(it);
      continue;
    }
    if (IsFree(*member)) {
      if (!isKind(*member)) return nullptr;  // checked before it is woken: it stays free
      member->gameObject().SetActive(true);
      return member;
    }
    ++it;
  }

  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  engine::GameObject* object = world->Instantiate(key);
  auto* barrier = object ? object->GetComponent<BarrierBase>() : nullptr;
  if (!barrier) {
    // The template is missing or holds no virus: an empty object would only clutter the field.
    if (object) world->Destroy(object);
    return nullptr;
  }
  barrier->SetParent(UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE));
  list.emplace_back(barrier);
  if (!isKind(*barrier)) {
    object->SetActive(false);  // pooled, free for a caller that asks for its kind
    return nullptr;
  }
  return barrier;
}

template <typename Visit>
void LevelBase::ForEachMember(bool activeOnly, Visit&& visit) const {
  // A copy of the handles: a visited virus may take another one from the pool.
  for (const auto& [path, list] : _objPool) {
    const std::vector<engine::Ref<BarrierBase>> members = list;
    // Each handle is read again at its turn, so a virus destroyed by an earlier visit is skipped,
    // as is one freed meanwhile if only active ones are wanted.
    for (const auto& member : members) {
      BarrierBase* barrier = member.Get();
      if (!barrier || (activeOnly && IsFree(*barrier))) continue;
      visit(*barrier);
    }
  }
}

// Only members in play are cleaned; the lists keep their objects for reuse.
void LevelBase::CleanAllBallList() {
  StopTimer();
  ForEachMember(true, [](BarrierBase& barrier) { barrier.Clean(); });
}

void LevelBase::Pause() {
  PauseTimer();
  ForEachMember(false, [](BarrierBase& barrier) { barrier.Pause(); });
}

// The timer is cancelled, so Continue cannot bring it back, while the viruses in play are told to
// go on.
void LevelBase::Stop() {
  StopTimer();
  ForEachMember(true, [](BarrierBase& barrier) { barrier.Continue(); });
}

void LevelBase::Continue() {
  ResumeTimer();
  ForEachMember(true, [](BarrierBase& barrier) { barrier.Continue(); });
}

// Takes free members as well as active ones. The paths stay registered with empty lists, so later
// requests fill them again.
void LevelBase::Destroy() {
  ForEachMember(false, DestroyMember);
  for (auto& entry : _objPool) entry.second.clear();
}

// Spares the pools of the given kinds: types 0 and 3 keep the VENOM_0 and VENOM_SPAWNER lists. An
// unknown type maps to an empty path and spares nothing. Viruses in play are destroyed along with
// free ones.
void LevelBase::DestroyWithOutType(const std::vector<int>& types) {
  std::vector<std::string> kept;
  for (int type : types) kept.push_back(GetVenomPath(type));
  for (auto& [path, list] : _objPool) {
    if (path.empty() || list.empty() || std::ranges::find(kept, path) != kept.end()) continue;
    for (const auto& member : list) {
      if (BarrierBase* barrier = member.Get()) DestroyMember(*barrier);
    }
    list.clear();
  }
}

// The first active virus in pool order, not the nearest one; null if none is in play.
engine::Transform* LevelBase::GetBarrierTran() const {
  engine::Transform* first = nullptr;
  ForEachMember(true, [&first](BarrierBase& barrier) {
    if (!first) first = &barrier.transform();
  });
  return first;
}

std::vector<engine::Transform*> LevelBase::GetBarrierTrans() const {
  std::vector<engine::Transform*> all;
  ForEachMember(true, [&all](BarrierBase& barrier) { all.push_back(&barrier.transform()); });
  return all;
}

// Kinds count from 0, so 0 to 11 are valid and anything else gives an empty path.
std::string LevelBase::GetVenomPath(int type) {
  if (type < 0 || type >= static_cast<int>(kVenomPaths.size())) return "";
  return kVenomPaths[static_cast<size_t>(type)];
}

std::vector<std::vector<CoinVO>> LevelBase::GetCoinVO(int coins, int divideCount) {
  // Each split level doubles the leaves: a count of 3 gives 1 << 2 = 4, and 0 or less is treated
  // as 1.
  const int leafCount = 1 << (std::clamp(divideCount, 1, kMaxDivideCount) - 1);
  std::vector<int> amounts(static_cast<size_t>(leafCount), 0);
  if (leafCount == 1) {
    amounts[0] = coins;
  } else if (coins < leafCount) {
    // Too few coins for every leaf: 3 coins over 4 leaves become 1, 1, 1, 0, and a negative total
    // leaves all at 0.
    for (int i = 0; i < std::max(coins, 0); ++i) amounts[static_cast<size_t>(i)] = 1;
  } else {
    engine::Random& random = Rand();
    amounts[0] = random.Range(1, coins - leafCount);
    int left = coins - amounts[0];
    for (int i = 1; i <= leafCount - 2; ++i) {
      // The upper bound holds back a coin for each leaf still to come. With 20 coins and 4 leaves,
      // a first draw of 7 leaves 13, so this one draws below 11; 5 and then 3 leave 5 for the last
      // leaf, and the sum is 20 again.
      const int amount = random.Range(1, left - (leafCount - 1 - i));
      amounts[static_cast<size_t>(i)] = amount;
      left -= amount;
    }
    amounts.back() = left;
  }

  const std::vector<CoinStruct>& rows = GameJson::Instance().CoinJson.Rows();
  std::vector<std::vector<CoinVO>> payload;
  payload.reserve(amounts.size());
  for (int amount : amounts) {
    const std::vector<int> counts = GetCoinCost(rows, amount);
    std::vector<CoinVO>& leaf = payload.emplace_back();
    leaf.reserve(rows.size());
    for (size_t row = 0; row < rows.size(); ++row) {
      leaf.push_back({rows[row].Cost, counts[row], static_cast<float>(rows[row].RotateSpeed),
                      static_cast<float>(rows[row].DisappearSpeed), rows[row].ItemType, 0});
    }
  }
  return payload;
}

// Pays the amount greedily from the last row to the first, so the rows are expected in rising
// order of cost. With costs 1, 5 and 10, an amount of 27 becomes 2, 1 and 2 coins, in row order.
std::vector<int> LevelBase::GetCoinCost(const std::vector<CoinStruct>& rows, int amount) {
  std::vector<int> counts(rows.size(), 0);
  // The index is tested before it is decremented, so the unsigned value never wraps inside the
  // body, even for an empty table.
  for (size_t row = rows.size(); row-- > 0 && amount != 0;) {
    const int cost = rows[row].Cost;
    // A zero cost would divide by zero below.
    if (cost == 0) continue;
    if (cost == -1) {
      // A row of cost -1 takes the whole rest as a negative count, so cost times count still gives
      // the amount: 7 becomes -7 coins of -1.
      counts[row] = -amount;
      amount = 0;
    } else {
      counts[row] = amount / cost;
      amount %= cost;
    }
  }
  return counts;
}

engine::Random& LevelBase::Rand() {
  if (engine::World* world = engine::World::Current()) return world->random();
  // Outside a world (tools, benchmarks) a source of our own keeps the generation working.
  static engine::Random fallback;
  return fallback;
}

}  // namespace drovelGame
