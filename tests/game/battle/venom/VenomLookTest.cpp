#include "engine/render/ParticleSystemRenderer.h"
#include "engine/tween/TweenManager.h"
#include "tests/game/battle/venom/KindsFixture.h"

#include <functional>
#include <map>
#include <string>

namespace drovelGame::testing {
namespace {

using VenomLookTest = KindsFixture;

// Every sprite and particle renderer below the virus, by object path, with its order.
std::map<std::string, int> Orders(const VenomCommon& venom) {
  std::map<std::string, int> orders;
  std::function<void(const engine::GameObject&, const std::string&)> walk = [&](const engine::GameObject& object,
                                                                                const std::string& path) {
    for (auto* sprite : object.GetComponents<engine::SpriteRenderer>())
      orders[path + "#sprite"] = sprite->sortingOrder();
    for (auto* particles : object.GetComponents<engine::ParticleSystemRenderer>()) {
      orders[path + "#particles"] = particles->sortingOrder();
    }
    for (const auto& child : object.children()) walk(*child, path + "/" + child->name());
  };
  walk(venom.gameObject(), venom.gameObject().name());
  return orders;
}

// The heal particles take the colour of the hit count whatever changes it: a hit, a heal, the
// next level's red value, a pooled virus's next life.
TEST_F(VenomLookTest, TheHealParticlesTakeTheColourOfTheHitCount) {
  VenomCommon* venom = Put(kPlainId, 90, {0, 4, 0});
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"released", [] {}},
      {"hit", [&] { venom->Hitting(50); }},
      {"healed", [&] { venom->AddHP(30); }},
      {"a new red value", [] { GameGlobalData::BallRedValue = 300; }},
      {"its next life",
       [&] {
         venom->Clean();
         venom->gameObject().SetActive(true);
         venom->Spawn(Record(kPlainId, 20, {0, 4, 0}));
       }},
  };
  engine::Color before = engine::Color::Clear();
  for (const Case& c : cases) {
    c.change();
    world.StepFrames(1);
    const engine::Color expected = VenomCommon::GetBallColor(venom->HitCountLeft());
    EXPECT_NE(expected, before) << c.what;  // each change shows
    ParticleSystemWidget* particles = venom->GetHealParticle();
    ASSERT_TRUE(particles && !particles->systems().empty());
    EXPECT_EQ(particles->systems().front()->startColor(), expected) << c.what;
    before = expected;
  }
}

// A pooled virus is put under its layer every time it comes back: its sprites sit at their
// template's order plus the layer's depth however often that happens.
TEST_F(VenomLookTest, EveryKindsSpritesStayAtTheirLayerWhenAPooledVirusComesBack) {
  engine::Transform* layer = UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE);
  const int depth = static_cast<int>(layer->localPosition().z);
  ASSERT_NE(depth, 0);
  for (int id : {kPlainId, kHealerId, kSlowerId, kTrackerId, kRegenerationerId, kSprinterId}) {
    SCOPED_TRACE(id);
    const BallVO record = Record(id, 10, {0, 0, 0});
    engine::GameObject* object = world.Instantiate(LevelBase::GetVenomPath(record.Type));
    auto* venom = object->GetComponent<VenomCommon>();
    const std::map<std::string, int> fromTemplate = Orders(*venom);
    venom->SetParent(layer);
    venom->Spawn(record);
    const std::map<std::string, int> placed = Orders(*venom);
    int lifted = 0;
    for (const auto& [path, order] : placed) {
      if (!fromTemplate.contains(path)) continue;  // made at release (the tracker's tentacles)
      const int by = order - fromTemplate.at(path);
      EXPECT_TRUE(by == 0 || by == depth) << path << " moved by " << by;
      lifted += by == depth;
    }
    EXPECT_GE(lifted, 4) << "the body parts, the ring and the light at least";
    for (int reuse = 0; reuse < 3; ++reuse) {
      venom->Clean();
      object->SetActive(true);
      venom->SetParent(layer);
      venom->Spawn(record);
    }
    EXPECT_EQ(Orders(*venom), placed);
  }
}

TEST_F(VenomLookTest, TheKindsOwnSpritesAreLiftedWithTheBody) {
  const int depth =
      static_cast<int>(UIViewManager::Instance().GetLayerTran(UIViewManager::LAYER_SPRITE)->localPosition().z);
  auto fresh = [&]<class T>(int id, T*) {
    return world.Instantiate(LevelBase::GetVenomPath(Record(id, 1).Type))->GetComponent<T>();
  };
  auto* sprinter = Put<VenomSprinter>(kSprinterId, 10, {0, 0, 0});
  EXPECT_EQ(sprinter->Cross2->sortingOrder(), fresh(kSprinterId, sprinter)->Cross2->sortingOrder() + depth);
  auto* regenerationer = Put<VenomRegenerationer>(kRegenerationerId, 10, {2, 0, 0});
  EXPECT_EQ(regenerationer->CrossRenderers.front()->sortingOrder(),
            fresh(kRegenerationerId, regenerationer)->CrossRenderers.front()->sortingOrder() + depth);
  auto* slower = Put<VenomSlower>(kSlowerId, 10, {-2, 0, 0});
  EXPECT_EQ(slower->Line->Renderer()->sortingOrder(),
            fresh(kSlowerId, slower)->Line->Renderer()->sortingOrder() + depth);
}

// Swallows without being a virus of its own.
class Copier : public VenomCommon {
 public:
  void CopyCanel() {}
};

// Turned head down while a copier swallows it, the virus still shows its count the right way up.
TEST_F(VenomLookTest, TheHitCountStandsUprightWhileTheVirusIsTurned) {
  VenomCommon* venom = Put(kPlainId, 12, {0, 4, 0});
  Copier& copier = *world.CreateObject("Copier")->AddComponent<Copier>();
  const engine::Transform& text = *venom->transform().Find("Parent/HitText");
  auto upright = [&] {
    const engine::Vec2 up = text.up();
    EXPECT_NEAR(up.x, 0, 1e-5f);
    EXPECT_NEAR(up.y, 1, 1e-5f);
  };
  upright();
  venom->HandleCopyProess(
      {2, 4, 0}, [] {}, copier);
  EXPECT_FLOAT_EQ(venom->transform().rotation(), 180);
  upright();
  world.StepSeconds(1.1);
  ASSERT_FALSE(venom->gameObject().activeSelf());
  venom->gameObject().SetActive(true);
  venom->Spawn(Record(kPlainId, 12, {0, 4, 0}));
  upright();
  EXPECT_FLOAT_EQ(text.rotation(), 0);
}

// The body parts turn once per two seconds per split level, alternately one way and the other;
// a swallowed virus stops turning.
TEST_F(VenomLookTest, TheBodyPartsTurnByTheSplitLevelUntilSwallowed) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    VenomCommon* venom = Put(kPlainId + level - 1, 30, {0, 0, 0});
    const float body = venom->sprRenderers[0]->transform().localRotation();
    const float spikes = venom->sprRenderers[1]->transform().localRotation();
    const float eye = venom->RotateQiu->transform().localRotation();
    world.StepSeconds(1);
    const float expected = 180.0f / static_cast<float>(level);
    EXPECT_NEAR(venom->sprRenderers[0]->transform().localRotation() - body, expected, 4);
    EXPECT_NEAR(venom->sprRenderers[1]->transform().localRotation() - spikes, -expected, 4);
    EXPECT_NEAR(venom->RotateQiu->transform().localRotation() - eye, expected, 4);
    Copier& copier = *world.CreateObject("Copier")->AddComponent<Copier>();
    venom->HandleCopyProess(
        {2, 0, 0}, [] {}, copier);
    const float stopped = venom->sprRenderers[0]->transform().localRotation();
    world.StepFrames(10);
    EXPECT_EQ(venom->sprRenderers[0]->transform().localRotation(), stopped);
    world.StepSeconds(1.1);
  }
}

// The needles swing as an endless eased-out yoyo would: a blaster's pulse their height by 0.15 in
// half a second, a copier's bob by 0.15 in 0.3 s, each frame as far as game time has gone.
TEST_F(VenomLookTest, TheNeedlesSwingAsALoopingYoyoAtAnyTimeScale) {
  struct Case {
    int id;
    const char* needle;
    bool height;  // else its place
    float change, seconds;
  };
  for (const Case& c : {Case{kBlasterId, "Parent/Needle1/N0", true, -0.15f, 0.5f},
                        Case{kCopyId + 1, "Parent/Needle1", false, 0.15f, 0.3f},
                        Case{kCopyId + 1, "Parent/Needle2", false, -0.15f, 0.3f}}) {
    SCOPED_TRACE(c.needle);
    VenomCommon* venom = Put(c.id, 30, {0, 0, 0});
    engine::Transform* needle = venom->transform().Find(c.needle);
    ASSERT_NE(needle, nullptr);
    auto valueOf = [&](const engine::Transform& part) {
      return c.height ? part.localScale().y : part.localPosition().y;
    };
    engine::Transform& twin = world.CreateObject("Twin")->transform();
    twin.SetLocalScale(needle->localScale());
    twin.SetLocalPosition(needle->localPosition());
    const float from = valueOf(*needle);
    if (c.height) {
      world.tweens().ScaleY(twin, from + c.change, c.seconds).SetLoops(-1, engine::LoopType::Yoyo);
    } else {
      world.tweens().LocalMoveY(twin, from + c.change, c.seconds).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (float scale : {1.0f, 0.5f, 2.0f, 0.0f, 1.0f}) {
      world.time().timeScale = scale;
      for (int frame = 0; frame < 37; ++frame) {
        world.StepFrames(1);
        ASSERT_NEAR(valueOf(*needle), valueOf(twin), 1e-4f) << "scale " << scale << ", frame " << frame;
      }
    }
    world.time().timeScale = 1;
  }
}

}  // namespace
}  // namespace drovelGame::testing
