/*
 * Switches the virus between normal and sprint speed with an endless tween sequence. The
 * sequence's callbacks set the speed factor; SetMovingPos multiplies each step by it, and
 * SetCrossRotate derives the cross's spin from it. InitState restarts the cycle and OnDie ends it,
 * both with the factor back at 1.
 */
#include "game/battle/venom/VenomSprinter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/widgets/ParticleSystemWidget.h"

namespace drovelGame {

void VenomSprinter::Register(engine::ComponentRegistry& registry) {
  VenomCommon::Register<VenomSprinter>(registry, "VenomSprinter").Field("Cross2", &VenomSprinter::Cross2);
}

void VenomSprinter::KeepOwnSortingOrders(LayeredSortingOrders& orders) { orders.Keep(Cross2.Get()); }

void VenomSprinter::InitState(const BallVO& ballVO) {
  VenomCommon::InitState(ballVO);
  StopSprint();
  StartSprint();
}

void VenomSprinter::Pause() {
  VenomCommon::Pause();
  // Only a running cycle is held, and it goes on from where it stood: paused after 1 second of
  // normal flight, it has 0.5 left before the sprint.
  if (_sprintProcess.IsActive()) _sprintProcess.Pause();
}

void VenomSprinter::Continue() {
  VenomCommon::Continue();
  if (_sprintProcess.IsActive()) _sprintProcess.Play();
}

void VenomSprinter::SetRotate() { SetCrossRotate(); }

// The factor scales the step alone and leaves the stored move speed as it is, so nothing has to be
// restored when a sprint ends.
void VenomSprinter::SetMovingPos(engine::Vec3 step) { VenomCommon::SetMovingPos(step * _speedFactor); }

void VenomSprinter::OnDie() {
  VenomCommon::OnDie();
  StopSprint();
}

void VenomSprinter::ChangeColor(engine::Color color) {
  VenomCommon::ChangeColor(color);
  if (engine::SpriteRenderer* cross = Cross2.Get()) cross->SetColor(color);
}

void VenomSprinter::StartSprint() {
  // Ends a cycle still running, since two at once would overwrite each other's factor.
  StopSprint();
  _sprintProcess = world()
                       .tweens()
                       .CreateSequence(this)
                       .AppendInterval(_cd)
                       .AppendCallback([this] { SetSpeedFactor(_sprintFactor); })
                       .AppendInterval(_sprintDuration)
                       .AppendCallback([this] { SetSpeedFactor(1); })
                       .SetLoops(-1);
}

void VenomSprinter::StopSprint() {
  _sprintProcess.Kill();
  // A cycle killed during a sprint does not reach its own reset callback, so the factor is set
  // back here.
  _speedFactor = 1;
}

void VenomSprinter::SetCrossRotate() {
  engine::SpriteRenderer* cross = Cross2.Get();
  if (!cross) return;
  engine::TweenManager& tweens = world().tweens();
  // The turn time is fixed when a tween is made, so a new factor needs a new tween; the old one
  // must go, or both relative turns would add up.
  tweens.Kill(cross->transform());
  // Factor 1 gives one second a turn; 1.4 gives 1 / (0.4 x 3.5 + 1) = 1 / 2.4, about 0.42 seconds.
  const float turn = 1 / ((_speedFactor - 1) * 3.5f + 1);
  tweens.LocalRotate(cross->transform(), -360, turn)
      .SetRelative()
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental);
}

void VenomSprinter::SetSpeedFactor(float factor) {
  _speedFactor = factor;
  SetCrossRotate();
}

}  // namespace drovelGame
