// Pickups and the wingman in the whole game: started up as the executable starts, the level started
// as the home screen starts it, the level's end sent as the battle sends it.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/ScriptedAds.h"
#include "engine/store/KeyValueStore.h"
#include "game/battle/CoinManager.h"
#include "game/battle/GameItemManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/Wingman.h"
#include "game/battle/craft/Player.h"
#include "game/battle/items/ItemBase.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePlatform.h"
#include "game/core/Mediators.h"
#include "game/core/PlayerPrefs.h"
#include "game/core/ResPath.h"
#include "game/core/Singleton.h"
#include "game/core/config/GameJson.h"
#include "game/flow/GameComponents.h"
#include "game/flow/GameManager.h"
#include "game/services/AdManager.h"
#include "game/services/UrlController.h"

#include <gtest/gtest.h>

namespace drovelGame::testing {
namespace {

using GD = GameGlobalData;

// Starts the real game on an in-memory store and scripted ads, and brings it into a running level
// before each test body. Tests then steer it by sending the same notifications as the game.
class PickupFlowTest : public ::testing::Test {
 protected:
  PickupFlowTest() {
    // Singletons and global data outlive a test, so both are reset before anything is built on
    // them.
    Singletons::ResetAll();
    GD::ResetToDefaults();
    GamePlatform::Set(engine::Platform::Android);
    PlayerPrefs::Use(&store);
    RegisterGameComponents();
    AdManager::UseService(&ads);
    world.random().Seed(7);
    engine::GameObject* scene = world.CreateObject("GameManager");
    // The object stays inactive until urlController is set, so the manager never becomes active
    // without it.
    scene->SetActive(false);
    GameManager* manager = scene->AddComponent<GameManager>();
    manager->urlController = scene->AddComponent<UrlController>();
    scene->SetActive(true);
    world.StepFrames(2);
    // The order matters: the manager has had its first frames before the game is started, and the
    // battle is started after the game. The two frames that follow let the level come up.
    Send(Commands::GAME_START);
    Send(Mediators::BATTLE_START_GAME);
    world.StepFrames(2);
  }
  // Runs while the world, the store and the ads still exist, as members are destroyed after this
  // body. The singletons go first, then the pointers to the store and the ads are taken back so
  // that the next test finds none to a dead object.
  ~PickupFlowTest() override {
    Singletons::ResetAll();
    AdManager::UseService(nullptr);
    GameJson::Instance().Reset();
    GD::ResetToDefaults();
    GamePlatform::Set(engine::Platform::Desktop);
    PlayerPrefs::Use(nullptr);
  }

  static void Send(const char* name) { ApplicationFacade::Instance().SendNotification(name); }

  // Drops a pickup of each kind onto the craft; the next frame touches them.
  void TouchOnCraft(std::initializer_list<CoinManager::Type> kinds) {
    // The craft's own position, so the pickups overlap it in the next physics step.
    const engine::Vec2 at = PlayerManager::Instance().GetLeader()->localPosition().xy();
    for (CoinManager::Type kind : kinds) CoinManager::Instance().Sqawn(at, kind, {0, 1}, false);
    world.StepFrames(1);
  }
  // The icons on the battle HUD's pickup column.
  int HudIcons() const {
    engine::GameObject* column = world.Find("TranItemIcon");
    // A missing column gives -1, so a check for 0 icons cannot pass just because the HUD is
    // absent.
    return column ? column->transform().childCount() : -1;
  }

  // Declared before the ads, which take its dispatcher when they are constructed.
  engine::World world;
  engine::KeyValueStore store{":memory:"};
  engine::ScriptedAds ads{world.dispatcher()};
};

TEST_F(PickupFlowTest, APassedLevelEndsEveryEffectAndSendsTheWingmanAway) {
  TouchOnCraft({CoinManager::WeakenVenom, CoinManager::ItemWingman});
  Wingman* wingman = PlayerManager::Instance().GetWingman();
  ASSERT_NE(wingman, nullptr);
  EXPECT_FLOAT_EQ(GD::WeakenVenomSpeedFactor, 0.2f);
  EXPECT_EQ(HudIcons(), 2);

  Send(Commands::GAME_PASS);
  world.StepFrames(1);
  EXPECT_FLOAT_EQ(GD::WeakenVenomSpeedFactor, 1);
  EXPECT_TRUE(PlayerManager::Instance().ItemsInEffect.empty());
  EXPECT_EQ(HudIcons(), 0);
  EXPECT_FALSE(wingman->isFiring());
  // The wingman stops firing at once but needs time to leave; it ends up inactive and is not
  // destroyed.
  world.StepSeconds(1);
  EXPECT_FALSE(wingman->gameObject().activeSelf());
}

TEST_F(PickupFlowTest, GivingUpALostLevelSendsTheWingmanAwayAndHomeRecyclesTheCraftsDrops) {
  TouchOnCraft({CoinManager::ItemWingman});
  Wingman* wingman = PlayerManager::Instance().GetWingman();
  ASSERT_NE(wingman, nullptr);

  // Set by hand in place of a real hit. It also makes touches do nothing, which is why the drops
  // stay untouched.
  GD::IsDie = true;
  Send(Commands::GAME_FAIL);
  world.StepFrames(2);
  // The destroyed craft's three drops drift untouched; the wingman holds its fire.
  EXPECT_FALSE(wingman->isFiring());
  // Failing alone does not send the wingman away; that happens once the result is asked for below.
  EXPECT_TRUE(wingman->gameObject().activeSelf());
  for (CoinManager::Type kind :
       {CoinManager::FastFireRate, CoinManager::WeakenVenom, CoinManager::EnhanceBulletDamage}) {
    ItemBase* drop = nullptr;
    // Kinds start at 1, so the path of a kind is one entry lower.
    for (GameItem* item : GameItemManager::Instance().Items(ResPath::ITEM_LIST[kind - 1])) {
      if (!item->IsDirty()) drop = dynamic_cast<ItemBase*>(item);
    }
    ASSERT_NE(drop, nullptr) << kind;
    EXPECT_FALSE(drop->isAffectingPlayer()) << kind;
  }

  Send(Commands::GAME_RESULT);
  world.StepSeconds(1);
  EXPECT_FALSE(wingman->gameObject().activeSelf());
  Send(Commands::GAME_MAIN);
  world.StepFrames(1);
  for (const char* path : ResPath::ITEM_LIST) {
    // Covers every pickup list, so the three drops and the wingman's pickup must all be free
    // again.
    for (GameItem* item : GameItemManager::Instance().Items(path)) EXPECT_TRUE(item->IsDirty()) << path;
  }
  EXPECT_TRUE(PlayerManager::Instance().ItemsInEffect.empty());
}

}  // namespace
}  // namespace drovelGame::testing
