/*
 * Turns the prize table into a list, draws one weighted row per day and pays it out in a separate
 * step. LuckyDraw stores the day as used before it picks, and it grants nothing itself: the prize
 * it returns still has to go to AddLuckyDraw. KindOf alone decides what a row pays, so the cell
 * text and the grant agree on it.
 */
#include "game/economy/LuckyDrawManager.h"

#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "game/core/BattleItemPrefsData.h"
#include "game/core/CumulativePick.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/config/GameJson.h"
#include "game/economy/CurrencyRandom.h"
#include "game/economy/DiamondManager.h"

#include <cmath>
#include <optional>

namespace drovelGame {
namespace {

using GD = GameGlobalData;

std::vector<float> Rates(const std::vector<LuckyDrawVo>& list) {
  std::vector<float> rates;
  rates.reserve(list.size());
  for (const LuckyDrawVo& vo : list) rates.push_back(vo.GetRate());
  return rates;
}

// A booster count from the table's number: truncated, and none for a negative or absurd one.
int BoosterCount(float addNum) {
  // The negated test also catches NaN, whose cast to int would be undefined. 0.5 gives 0 and 2.9
  // gives 2.
  if (!(addNum >= 1)) return 0;
  return addNum >= 1e6f ? 1'000'000 : static_cast<int>(addNum);
}

}  // namespace

void LuckyDrawManager::SetLuckyBoxTime(int isLuckyBox) {
  isLuckyBox_ = isLuckyBox;
  PlayerPrefs::SetInt(kStoreKey, isLuckyBox);
}

void LuckyDrawManager::InitList() {
  // Clearing first lets a repeated call rebuild the list instead of doubling every prize's weight.
  list_.clear();
  for (const LuckyDrawStruct& row : GameJson::Instance().LuckyDrawJson) {
    list_.emplace_back(row.Type, row.ItemId, static_cast<float>(row.AddNum), static_cast<float>(row.Rate));
  }
}

std::optional<LuckyDrawVo> LuckyDrawManager::LuckyDraw() {
  if (!CanLuckyDraw() || list_.empty()) return std::nullopt;
  SetLuckyBoxTime(1);
  return RandomVo();
}

LuckyDrawVo LuckyDrawManager::RandomVo() const {
  if (list_.empty()) return {};
  const std::vector<float> totals = RunningSums<float>(Rates(list_));
  return PickFor(CurrencyRandom::Get().Range(0.f, totals.back()));
}

LuckyDrawVo LuckyDrawManager::PickFor(float r) const {
  if (list_.empty()) return {};
  // Rates 10, 30 and 60 make the sums 10, 40 and 100, so a draw of 25 picks the second row.
  if (const std::optional<size_t> row = FirstSumReaching(RunningSums<float>(Rates(list_)), r)) return list_[*row];
  engine::log::Error("[LuckyDrawManager]RandomVo , random luckydraw vo failed.");
  return list_.back();
}

LuckyDrawManager::PrizeKind LuckyDrawManager::KindOf(const LuckyDrawVo& vo) {
  // The item id outranks the type: a row of type 6 with an item id pays boosters, not coins.
  if (vo.GetItemId() > 0) return PrizeKind::Booster;
  if (vo.GetDrawType() == 6 || vo.GetDrawType() == 7) return PrizeKind::Coin;
  if (vo.GetDrawType() == kDiamondPrize) return PrizeKind::Diamond;
  return PrizeKind::None;
}

float LuckyDrawManager::CoinPrize(const LuckyDrawVo& vo) {
  // The price is read at call time, so a cell's text and a later grant differ if the fire power
  // changes in between.
  const float coins = GD::GetFireCost(GD::GetFirePowerData()) * vo.GetAddNum();
  // A negative or broken factor pays nothing rather than taking coins.
  return std::isfinite(coins) && coins > 0 ? coins : 0;
}

std::string LuckyDrawManager::CellText(const LuckyDrawVo& vo) {
  return KindOf(vo) == PrizeKind::Coin ? "+ " + GameUtils::FloatToUnit(CoinPrize(vo)) : "";
}

void LuckyDrawManager::AddLuckyDraw(const LuckyDrawVo& vo) {
  switch (KindOf(vo)) {
    case PrizeKind::Booster:
      // As a purchase: the home screen's booster badge stays as it is.
      if (BattleItemPrefsData* data = BattleItemPrefsData::Loaded()) {
        data->SaveOwnBattleItem(vo.GetItemId(), BoosterCount(vo.GetAddNum()));
      }
      break;
    case PrizeKind::Coin:
      GD::AddCurCoin(CoinPrize(vo));
      break;
    case PrizeKind::Diamond:
      // The row's own number is not used here; the amount is the one the daily claim pays, so
      // changing it there changes this prize too.
      DiamondManager::Instance().VipFreeDiamond();
      break;
    case PrizeKind::None:
      break;
  }
}

}  // namespace drovelGame
