/*
 * Spins the body parts, makes their child sprites pulse, and adds one more virus to the base's
 * split. SetRotate works on top of the base's rotation, walking the parts in list order, and
 * StartDivide lets the base split first.
 */
#include "game/battle/venom/VenomSplasher.h"

#include "engine/render/SpriteRenderer.h"
#include "game/widgets/ParticleSystemWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/Random.h"
#include "game/battle/BallManger.h"

#include <algorithm>

namespace drovelGame {

void VenomSplasher::Register(engine::ComponentRegistry& registry) {
  VenomCommon::Register<VenomSplasher>(registry, "VenomSplasher")
      .Field("RotatePeriod1", &VenomSplasher::RotatePeriod1)
      .Field("RotatePeriod2", &VenomSplasher::RotatePeriod2);
}

void VenomSplasher::KeepOwnSortingOrders(LayeredSortingOrders& orders) {
  for (const auto& part : sprRenderers) {
    if (engine::SpriteRenderer* sprite = part.Get()) {
      for (const auto& child : sprite->gameObject().children())
        orders.Keep(child->GetComponent<engine::SpriteRenderer>());
    }
  }
}

void VenomSplasher::SetRotate() {
  VenomCommon::SetRotate();
  engine::TweenManager& tweens = world().tweens();
  float turn = 360;
  for (const auto& part : sprRenderers) {
    if (engine::SpriteRenderer* sprite = part.Get()) {
      // The first part gets 360 / 7, about 51, and the second the same backwards. The test keeps a
      // period of 0 from dividing.
      if (RotatePeriod1 > 0) SpinPart(sprite->transform(), turn / RotatePeriod1);
      for (const auto& child : sprite->gameObject().children()) {
        engine::Transform& pulse = child->transform();
        tweens.Kill(pulse);
        // A pulse cut off midway leaves the child shrunk; without the reset the new one would
        // swing between that size and a half.
        pulse.SetLocalScale({1, 1, 1});
        // Drawn for each child, so the pulses fall out of step: a draw of 2 means one second down
        // to half size and one second back.
        const float seconds = static_cast<float>(world().random().Range(2, 4));
        tweens.Scale(pulse, 0.5f, seconds / 2).SetLoops(-1, engine::LoopType::Yoyo);
      }
    }
    turn -= 720;
  }
}

void VenomSplasher::StartDivide() {
  VenomCommon::StartDivide();
  const BallVO& self = _ballVO;
  // The hit count is halved without rounding, so 15 gives 7.5. The speed set below comes from the
  // new virus's own data, not from this one's.
  auto* third = dynamic_cast<VenomCommon*>(
      BallManger::Instance().CreateOne(transform().localPosition(), self.DivideID, self.HitCount * 0.5f, 0));
  if (third) third->SetMoveSpeed(0, {0, third->GetBallVO().MoveSpeed});
}

}  // namespace drovelGame
