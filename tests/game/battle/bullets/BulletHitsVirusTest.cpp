#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/battle/BattleLayers.h"
#include "game/battle/BulletManager.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/bullets/BoomerangBullet.h"
#include "game/battle/bullets/DefenseBullet.h"
#include "game/battle/bullets/FireBallBullet.h"
#include "game/battle/bullets/LaserBullet.h"
#include "game/battle/bullets/RockBullet.h"
#include "game/battle/bullets/SmallBullet.h"
#include "game/battle/bullets/ThunderBullet.h"
#include "game/battle/craft/Player.h"
#include "tests/game/battle/venom/VenomFixture.h"

#include <functional>

namespace drovelGame::testing {
namespace {

// Real bullets from the pool flown into real viruses from their templates, through the physics
// step, with the layer matrix of the game.
class BulletHitsVirus : public VenomFixture {
 public:
  BulletHitsVirus() { craft = PlayerManager::Instance().LeaderSpawn(); }

  // A virus from `path` that stands still at `at` with `hits` to go.
  VenomCommon* StandingVirus(const char* path, engine::Vec3 at, float hits) {
    engine::GameObject* object = world.Instantiate(path);
    auto* venom = object->GetComponent<VenomCommon>();
    venom->SetParent(UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE));
    venom->Spawn(Record(1, hits));
    venom->transform().SetPosition(at);
    venom->SetMoveSpeed(0, {0, 0});
    return venom;
  }

  template <class T>
  T* Take(BulletType key, const char* path) {
    T* bullet = BulletManager::Instance().Spawn<T>(key, path);
    EXPECT_NE(bullet, nullptr) << path;
    return bullet;
  }

  // Steps frames of 1/60 s of real time until `seconds` of game time have passed.
  void GameSeconds(double seconds) { world.StepFrames(static_cast<int>(seconds * 60 / world.time().timeScale + 0.5)); }

  Player* craft = nullptr;
};

struct Shot {
  const char* name;
  // Fires one bullet of attack 3 from (x, -2) at a virus standing at (x, 3); the game seconds to wait.
  std::function<double(BulletHitsVirus&, float x)> fire;
  float minDamage;  // what the virus loses at least
};

TEST_F(BulletHitsVirus, EachKindHitsAVirusAndAnObstacleAtFullSpeedAndInSlowMotion) {
  ASSERT_NE(craft, nullptr);
  const std::vector<Shot> shots{
      {"main gun",
       [](BulletHitsVirus& t, float x) {
         auto* b = t.Take<SmallBullet>(BulletType::SmallBullet, ResPath::BULLET_SMALL);
         b->SetPropter(3);
         b->transform().SetPosition({x, -2, 0});
         b->Fly({x, -1.5f, 0}, 0.05f, 9.6f, 0.6f);
         return 1.0;
       },
       3},
      {"fire ball",
       [](BulletHitsVirus& t, float x) {
         auto* b = t.Take<FireBallBullet>(BulletType::FireBall, ResPath::BULLET_FIRE_BULLET);
         b->SetProperty(3, 10);
         b->transform().SetPosition({x, -2, 0});
         b->SetMoveSpeed(0);
         return 1.0;
       },
       3},
      {"laser",
       [](BulletHitsVirus& t, float x) {
         auto* b = t.Take<LaserBullet>(BulletType::Lase, ResPath::BULLET_LASER);
         b->SetProperty(3);
         b->transform().SetPosition({x, -2, 0});
         b->SetSize(1);
         return 0.5;
       },
       3},
      // The rocket's own hit does nothing; its blast does the damage.
      {"rocket and its blast",
       [](BulletHitsVirus& t, float x) {
         auto* b = t.Take<RockBullet>(BulletType::Rocket, ResPath::BULLET_ROCKET);
         b->SetProperty(3, 1, 10);
         b->transform().SetPosition({x, -2, 0});
         b->StartFollow();
         return 4.0;
       },
       3},
      // The bolt hits, then its net.
      {"thunder bolt and its net",
       [](BulletHitsVirus& t, float x) {
         auto* b = t.Take<ThunderBullet>(BulletType::Thunder, ResPath::BULLET_THUNDER);
         b->SetProperty(3, 1, 1, 6, 0);
         b->transform().SetPosition({x, -2, 0});
         b->OnStart();
         return 2.0;
       },
       6},
      // Every 0.1 s of contact on the way up and back.
      {"boomerang",
       [](BulletHitsVirus& t, float x) {
         auto* b = t.Take<BoomerangBullet>(BulletType::Boomerang, ResPath::BULLET_BOOMERANG);
         b->SetProperty(3, 1, 8, &t.craft->transform());
         b->transform().SetPosition({x, -2, 0});
         return 1.0;
       },
       3},
  };
  for (float scale : {1.0f, 0.1f}) {
    for (const Shot& shot : shots) {
      for (const char* path : {ResPath::VENOM_0, ResPath::VENOM_OBSTACLE}) {
        SCOPED_TRACE(::testing::Message() << shot.name << " at time scale " << scale << " into " << path);
        world.time().timeScale = scale;
        VenomCommon* venom = StandingVirus(path, {1.5f, 3, 0}, 1000);
        // The rocket homes in on the first virus on the field: this one.
        GameSeconds(shot.fire(*this, 1.5f));
        EXPECT_LE(venom->HitCountLeft(), 1000 - shot.minDamage);
        EXPECT_GT(venom->HitCountLeft(), 0);
        BulletManager::Instance().Clean();
        venom->Clean();
        world.StepFrames(1);
      }
    }
  }
}

// The orb circles the craft 3.6 units out once its orbit has widened.
TEST_F(BulletHitsVirus, TheDefenseOrbHitsWhatItsOrbitCrossesAtFullSpeedAndInSlowMotion) {
  ASSERT_NE(craft, nullptr);
  for (float scale : {1.0f, 0.1f}) {
    SCOPED_TRACE(scale);
    world.time().timeScale = scale;
    const engine::Vec3 center = craft->transform().position();
    VenomCommon* venom = StandingVirus(ResPath::VENOM_0, center + engine::Vec3{0, 3.6f, 0}, 1000);
    auto* orb = Take<DefenseBullet>(BulletType::DefenseBullet, ResPath::BULLET_DEFENSE);
    orb->SetProperty(3, 180, 1);
    GameSeconds(3);
    EXPECT_LE(venom->HitCountLeft(), 997);
    BulletManager::Instance().Clean();
    venom->Clean();
  }
}

TEST_F(BulletHitsVirus, BulletsPassThroughEachOtherAndVirusesThroughEachOther) {
  const engine::Physics2D& physics = world.physics();
  EXPECT_FALSE(physics.layers().Collides(BattleLayers::Bullet, BattleLayers::Bullet));
  EXPECT_FALSE(physics.layers().Collides(BattleLayers::Venom, BattleLayers::Venom));
  // Two viruses crossing keep their headings; one flying into an obstacle turns back.
  VenomCommon* left = StandingVirus(ResPath::VENOM_0, {-1, 2, 0}, 100);
  VenomCommon* right = StandingVirus(ResPath::VENOM_0, {1, 2, 0}, 100);
  left->SetMoveSpeed(-90, {0, 3});
  right->SetMoveSpeed(90, {0, 3});
  world.StepSeconds(0.6);
  EXPECT_GT(left->GetCurrMoveSpeed().x, 0);
  EXPECT_LT(right->GetCurrMoveSpeed().x, 0);

  VenomCommon* obstacle = StandingVirus(ResPath::VENOM_OBSTACLE, {0, -3, 0}, 100);
  VenomCommon* runner = StandingVirus(ResPath::VENOM_0, {-2, -3, 0}, 100);
  runner->SetMoveSpeed(-90, {0, 3});
  world.StepSeconds(0.6);
  EXPECT_LT(runner->GetCurrMoveSpeed().x, 0);
  EXPECT_EQ(obstacle->GetCurrMoveSpeed().x, 0);
}

}  // namespace
}  // namespace drovelGame::testing
