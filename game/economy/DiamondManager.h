#pragma once

#include "game/core/Singleton.h"

#include <cstdint>

namespace drovelGame {

// The diamond rules outside the config tables: the diamond revive price, the offline diamonds of
// a rewarded video with their cool-down, the share and daily-claim rewards, spending, and the
// exchange of diamonds for coins. Wallets change only through GameGlobalData's setters.
class DiamondManager : public Singleton<DiamondManager> {
 public:
  bool IsUseDiamondRetry = false;
  // Diamond revives paid since the last return to the home screen.
  int UseDiamondRetryTimes = 0;
  // Price step of a diamond revive: 10, 20, 30 ...
  int UseDiamondRetryNum = 10;
  // Share of the current fire-power upgrade's price that one diamond buys in coins.
  float ExchangeRate = 0.1f;
  int ShowVideoDiamondNum = 10;
  // Cool-down of the offline diamonds, ms.
  int64_t CoolTime = 1'800'000;
  // When the offline diamonds were last taken (ms since 1970 UTC); 0 = never.
  // Held at now by the queries when the clock was set back past it.
  mutable int64_t GotShowVideoRewardTime = 0;
  int ShareDiamonNum = 10;
  int VipFreeDiamonNum = 100;

  virtual bool IsEnough(int diamondNum) const;
  // Price of the next diamond revive.
  virtual int CalCostDiamondRetry() const;
  // Pays the revive price; false (and nothing paid) when the balance does not cover it.
  virtual bool SetUseDiamondRetry();
  // Resets the revive-price counter (every return to the home screen).
  virtual void Clean();
  int GetUseDiamondRetryTimes() const { return UseDiamondRetryTimes; }
  void AddUseDiamondRetryTimes();

  int64_t GetCoolTime() const { return CoolTime; }
  // The stored time of the last take, at start-up; a negative stamp reads as never.
  virtual void InitGotVideoReward(int64_t time);
  virtual bool IsCanGotShowVideoReward() const;
  // Milliseconds until the offline diamonds may be taken again; 0 when never taken.
  virtual int64_t RemainGetShowVideoRewardTime() const;
  // Grants the offline diamonds, unless inside the cool-down.
  virtual void DoGotShowVideoReward();
  // Records now as the last take and stores it.
  void SetGotShowVideoReward();
  void ShowVideoDiamond();

  // Pays the daily share reward; returns the diamonds paid.
  virtual int ShareDiamond();
  virtual void VipFreeDiamond();
  // Spends n diamonds when the balance covers them.
  virtual bool ComsumeDiamond(int n);
  // Coins that diamondNum diamonds buy, a whole number.
  virtual float CalDiamondExchangeGold(int diamondNum) const;
  // Exchanges diamonds for coins when the balance covers them.
  virtual bool DiamondExchangeGold(int diamondNum);

 protected:
  DiamondManager() = default;

 private:
  // The first instant after the cool-down's last millisecond is past.
  int64_t CoolDownEnd() const;
  void HoldFutureTakeAtNow() const;
};

}  // namespace drovelGame
