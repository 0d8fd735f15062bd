/*
 * Checks how owned counts and the gift flag travel between the key-value store and the booster
 * state in memory. A test writes a key or changes the stock, then calls LoadStock, which builds a
 * new state object, so what is read afterwards can only have come from the store.
 */
#include "tests/game/battle/boosters/BoostersFixture.h"

#include <climits>

namespace drovelGame::testing {
namespace {

using StoredStock = BoostersFixture;

// `store` puts the raw value under test into an empty store. It is a plain function pointer, so
// the lambdas in the list cannot capture anything.
struct StoredCountCase {
  const char* name;
  void (*store)(engine::KeyValueStore&);
  int loaded;
};

class StoredCount : public BoostersFixture, public ::testing::WithParamInterface<StoredCountCase> {};

TEST_P(StoredCount, LoadsAsAnOwnedCount) {
  // The fixture's constructor has already loaded the empty store, so the value counts only after
  // another LoadStock.
  GetParam().store(store);
  LoadStock();
  EXPECT_EQ(Owned(Id::FastFireRate), GetParam().loaded);
}

// Only a whole number of zero or more is taken: -4, the text "7" and the float 7 all load as 0,
// with no conversion.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredCount,
    ::testing::Values(StoredCountCase{"Absent", [](engine::KeyValueStore&) {}, 0},
                      StoredCountCase{"Stored", [](engine::KeyValueStore& s) { s.SetInt("BattleItem2", 7); }, 7},
                      StoredCountCase{"Negative", [](engine::KeyValueStore& s) { s.SetInt("BattleItem2", -4); }, 0},
                      StoredCountCase{"Text", [](engine::KeyValueStore& s) { s.SetString("BattleItem2", "7"); }, 0},
                      StoredCountCase{"Float", [](engine::KeyValueStore& s) { s.SetFloat("BattleItem2", 7.f); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredStock, OnlyTableIdsHaveACount) {
  store.SetInt("BattleItem9", 4);
  LoadStock();
  // The table's five rows decide the entries; the stored key for id 9 adds none.
  EXPECT_EQ(data().OwnBattleItemDic.size(), 5u);
  EXPECT_EQ(data().GetOwnBattleItem(9), 0);
}

// `change` is added to `stock`, and `stored` is the result after limiting: 1 and -3 give 0, not
// -2.
struct ChangeCase {
  int stock;
  int change;
  int stored;
};

class StockChange : public BoostersFixture, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(StockChange, IsStoredAtOnceAndNeverBelowZero) {
  Own(Id::WeakenVenom, GetParam().stock);
  Own(Id::WeakenVenom, GetParam().change);
  EXPECT_EQ(Owned(Id::WeakenVenom), GetParam().stored);
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(store.GetInt("BattleItem3", -1), GetParam().stored);
  LoadStock();
  EXPECT_EQ(Owned(Id::WeakenVenom), GetParam().stored);
}

// Both ends of the int range are held without wrapping: INT_MAX + 1 stays INT_MAX, and 2 + INT_MIN
// stops at 0.
INSTANTIATE_TEST_SUITE_P(Values, StockChange,
                         ::testing::Values(ChangeCase{0, 5, 5}, ChangeCase{3, -1, 2}, ChangeCase{1, -3, 0},
                                           ChangeCase{INT_MAX, 1, INT_MAX}, ChangeCase{2, INT_MIN, 0}));

TEST_F(StoredStock, AnIdOutsideTheTableIsLoggedAndNotStored) {
  data().SaveOwnBattleItem(6, 3);
  EXPECT_TRUE(log.Contains("[BattleItemData] SaveOwnBattleItem  Key is unlawful id: 6"));
  EXPECT_FALSE(store.HasKey("BattleItem6"));
  EXPECT_EQ(data().GetOwnBattleItem(6), 0);
}

TEST_F(StoredStock, GiftFlagIsStoredAndOnlyOneMeansGiven) {
  EXPECT_FALSE(data().IsGiveProps());
  data().IsGiveProps(true);
  EXPECT_EQ(store.GetInt("IsGiveProps"), 1);
  LoadStock();
  EXPECT_TRUE(data().IsGiveProps());

  // The flag is compared with 1, so another nonzero value such as 2 reads as not given.
  store.SetInt("IsGiveProps", 2);
  LoadStock();
  EXPECT_FALSE(data().IsGiveProps());
}

}  // namespace
}  // namespace drovelGame::testing
