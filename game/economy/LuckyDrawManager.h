#pragma once

#include "game/core/Singleton.h"

#include <optional>
#include <string>
#include <vector>

namespace drovelGame {

// One prize of the lucky draw: a row of the LuckyDraw table, its numbers in single precision.
class LuckyDrawVo {
 public:
  LuckyDrawVo() = default;
  LuckyDrawVo(int type, int itemId, float addNum, float rate)
      : type_(type), rate_(rate), itemId_(itemId), addNum_(addNum) {}

  // 1 to 8; also the prize's cell on the strip, type - 1.
  int GetDrawType() const { return type_; }
  float GetRate() const { return rate_; }
  // A booster id when above 0.
  int GetItemId() const { return itemId_; }
  // The booster count, or the factor of the fire-power price for a coin prize.
  float GetAddNum() const { return addNum_; }

 private:
  int type_ = 0;
  float rate_ = 0;
  int itemId_ = 0;
  float addNum_ = 0;
};

// The free lucky draw, once per game day: the weighted pick over the table and the prize's grant.
class LuckyDrawManager : public Singleton<LuckyDrawManager> {
 public:
  static constexpr const char* kStoreKey = "IsLuckyBox";
  static constexpr int kDiamondPrize = 8;
  enum class PrizeKind { None, Booster, Coin, Diamond };

  // The stored flag at start-up: 1 = today's draw used.
  virtual void InitLuckyBoxTime(int isLuckyBox) { isLuckyBox_ = isLuckyBox; }
  // Sets the flag and stores it at once, so that a used day stays used after a restart.
  virtual void SetLuckyBoxTime(int isLuckyBox);
  // 0 while today's draw is still open.
  virtual int IsLuckyBox() const { return isLuckyBox_; }
  bool CanLuckyDraw() const { return isLuckyBox_ == 0; }
  // One prize record per LuckyDraw row, in table order; once per launch.
  virtual void InitList();
  const std::vector<LuckyDrawVo>& list() const { return list_; }
  // Today's prize, the day marked used (and stored) first; none when the day is used or the
  // table is empty.
  virtual std::optional<LuckyDrawVo> LuckyDraw();
  // The weighted pick over the list; an empty record when the list is empty.
  virtual LuckyDrawVo RandomVo() const;
  // The pick for a draw r in [0, total of the rates]: the first row whose running total reaches
  // r; the last row (logged) when rounding leaves r past every total.
  LuckyDrawVo PickFor(float r) const;

  static PrizeKind KindOf(const LuckyDrawVo& vo);
  // Coins of a coin prize at today's fire-power price.
  static float CoinPrize(const LuckyDrawVo& vo);
  // The prize's text in its cell: "+ " and the coins of a coin prize; empty for the others.
  static std::string CellText(const LuckyDrawVo& vo);
  // Grants the prize: boosters (the count truncated), coins at the fire-power price of now, or
  // 100 diamonds; nothing for an unknown prize.
  virtual void AddLuckyDraw(const LuckyDrawVo& vo);

 protected:
  LuckyDrawManager() = default;

 private:
  int isLuckyBox_ = 0;
  std::vector<LuckyDrawVo> list_;
};

}  // namespace drovelGame
