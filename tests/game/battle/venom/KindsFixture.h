#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/PlayerManager.h"
#include "game/battle/craft/Player.h"
#include "game/battle/level/LevelBase.h"
#include "game/battle/venom/VenomBlaster.h"
#include "game/battle/venom/VenomCopy.h"
#include "game/battle/venom/VenomHealer.h"
#include "game/battle/venom/VenomRegenerationer.h"
#include "game/battle/venom/VenomScanner.h"
#include "game/battle/venom/VenomSlower.h"
#include "game/battle/venom/VenomSpawner.h"
#include "game/battle/venom/VenomSplasher.h"
#include "game/battle/venom/VenomSprinter.h"
#include "game/battle/venom/VenomTeamer.h"
#include "game/battle/venom/VenomTracker.h"
#include "game/widgets/LineSprite.h"
#include "game/widgets/ParticleSystemWidget.h"
#include "tests/game/battle/venom/VenomFixture.h"

#include <string>
#include <vector>

namespace drovelGame::testing {

// Venom ids of the smallest virus of each kind, and of a kind's split levels: id + level - 1.
inline constexpr int kPlainId = 1;
inline constexpr int kHealerId = 6;
inline constexpr int kSlowerId = 11;
inline constexpr int kTrackerId = 21;
inline constexpr int kRegenerationerId = 31;
inline constexpr int kSprinterId = 36;
inline constexpr int kSpawnerId = 16;
inline constexpr int kSplasherId = 26;
inline constexpr int kBlasterId = 41;
inline constexpr int kTeamerId = 51;
inline constexpr int kCopyId = 56;

// The virus field of VenomFixture with the other kinds made from their own templates, standing
// still where they are put unless a test lets them fly, and the craft when a test asks for it.
// The craft cannot be hurt, so a touching virus fails nothing.
class KindsFixture : public VenomFixture {
 protected:
  KindsFixture() { GameGlobalData::IsHurt = true; }

  // A virus of the kind of Venom row `venomId`, from that kind's template, released still at `at`.
  template <class T = VenomCommon>
  T* Put(int venomId, float hitCount, engine::Vec3 at) {
    const BallVO record = Record(venomId, hitCount, at);
    engine::GameObject* object = world.Instantiate(LevelBase::GetVenomPath(record.Type));
    auto* venom = object ? object->GetComponent<T>() : nullptr;
    EXPECT_NE(venom, nullptr) << "venom id " << venomId;
    if (!venom) return nullptr;
    venom->SetParent(UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE));
    venom->Spawn(record);
    venom->SetMoveSpeed(0, {0, 0});
    return venom;
  }

  // A plain virus with `left` of its `full` hits.
  VenomCommon* Damaged(float full, float left, engine::Vec3 at) {
    VenomCommon* venom = Put(kPlainId, full, at);
    venom->SetHP(left);
    return venom;
  }

  // The craft on the play field at `at`, in a running battle.
  Player& Craft(engine::Vec3 at) {
    GameGlobalData::GameState = GameState::Gaming;
    Player* player = PlayerManager::Instance().LeaderSpawn();
    EXPECT_NE(player, nullptr);
    player->transform().SetLocalPosition(at);
    return *player;
  }

  // Lines of a healer or a slower that are drawn.
  static int ShownLines(const VenomCommon& venom) {
    int shown = 0;
    for (LineSprite* line : venom.gameObject().GetComponentsInChildren<LineSprite>()) {
      if (line->Renderer() && line->Renderer()->enabled()) ++shown;
    }
    return shown;
  }

  static bool HealParticlesEmit(VenomCommon& venom) {
    ParticleSystemWidget* particles = venom.GetHealParticle();
    if (!particles || particles->systems().empty()) return false;
    return particles->systems().front()->isEmitting();
  }
};

}  // namespace drovelGame::testing
