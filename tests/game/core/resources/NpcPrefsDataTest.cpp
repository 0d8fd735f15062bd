/*
 * Checks that NPC level ids survive a relaunch: ids saved through one NpcPrefsData are compared
 * with the raw text under the key NpcLevelID, then loaded into a second object that shares only
 * the store with the first. PlayerPrefs is a global entry point, so the fixture points it at its
 * own in-memory store and detaches it afterwards. Unreadable text and extreme ids are planted
 * straight into the store.
 */
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/NpcPrefsData.h"
#include "game/core/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace drovelGame::testing {
namespace {

class NpcProgress : public ::testing::Test {
 protected:
  NpcProgress() { PlayerPrefs::Use(&store); }
  ~NpcProgress() override { PlayerPrefs::Use(nullptr); }

  // The list as the next launch reads it.
  NpcPrefsData Relaunched() const {
    NpcPrefsData loaded;
    loaded.LoadNpcLevelID();
    return loaded;
  }

  engine::KeyValueStore store{":memory:"};
  NpcPrefsData npc;
};

TEST_F(NpcProgress, AnIdIsListedAndStoredOnce) {
  npc.LoadNpcLevelID();
  EXPECT_FALSE(npc.Contains(3));

  npc.SaveNpcLevelID(3);
  npc.SaveNpcLevelID(3);
  EXPECT_TRUE(npc.Contains(3));
  EXPECT_EQ(PlayerPrefs::GetString("NpcLevelID"), "[3]");

  npc.SaveNpcLevelID(5);
  EXPECT_EQ(PlayerPrefs::GetString("NpcLevelID"), "[3,5]");
  const NpcPrefsData next = Relaunched();
  EXPECT_TRUE(next.Contains(3));
  EXPECT_TRUE(next.Contains(5));
  EXPECT_FALSE(next.Contains(4));
}

TEST_F(NpcProgress, AnUnreadableStoredListStartsEmptyAndIsLogged) {
  // 4294967296 is 2^32: cut to 32 bits it would turn into a valid 0, so the range must be checked
  // before narrowing.
  for (const char* text :
       {"abc", "{}", "3", "[1, \"2\"]", "[1.5]", "[null]", "[[1]]", "[4294967296]", "[18446744073709551615]", "[1,"}) {
    SCOPED_TRACE(text);
    PlayerPrefs::SetString("NpcLevelID", text);
    engine::log::Capture log;

    const NpcPrefsData loaded = Relaunched();

    EXPECT_TRUE(log.Contains(std::string("NpcLevelID can't be read, the list starts empty:") + text));
    // Some texts hold a readable 1 beside the bad part, yet one bad element drops the whole list.
    EXPECT_FALSE(loaded.Contains(1));
  }
  // The next line shown writes a readable list again.
  NpcPrefsData loaded = Relaunched();
  loaded.SaveNpcLevelID(7);
  EXPECT_EQ(PlayerPrefs::GetString("NpcLevelID"), "[7]");
}

TEST_F(NpcProgress, ANegativeOrLargeIdIsKept) {
  PlayerPrefs::SetString("NpcLevelID", "[-4, 2147483647]");
  const NpcPrefsData loaded = Relaunched();
  EXPECT_TRUE(loaded.Contains(-4));
  EXPECT_TRUE(loaded.Contains(2147483647));
}

}  // namespace
}  // namespace drovelGame::testing
