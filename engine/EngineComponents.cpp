/*
 * Hands one registry to the static Register function of each engine component type in turn, so
 * that a single call makes them all known to it. The calls return nothing that is used here and
 * pass nothing to one another but the registry itself.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

// Each engine module registers the component types a template may name.
void RegisterEngineComponents(ComponentRegistry& registry) {
  // A new engine component needs its header included above and a call in this list; without the
  // call, this function leaves its type out of the registry.
  Camera::Register(registry);
  SpriteRenderer::Register(registry);
  ParticleSystem::Register(registry);
  ParticleSystemRenderer::Register(registry);
  LineRenderer::Register(registry);
  TrailRenderer::Register(registry);
  Animator::Register(registry);
  // Each type describes itself to the registry. This call, for one, adds the name "Animation" with
  // its "clips" setter and its "playAutomatically" field, so a change to those belongs in the
  // component and not here.
  Animation::Register(registry);
  AudioSource::Register(registry);
  RectTransform::Register(registry);
  Canvas::Register(registry);
  CanvasScaler::Register(registry);
  GraphicRaycaster::Register(registry);
  CanvasGroup::Register(registry);
  RectMask::Register(registry);
  Image::Register(registry);
  RawImage::Register(registry);
  EmptyGraphic::Register(registry);
  Text::Register(registry);
  Button::Register(registry);
  ScrollRect::Register(registry);
  InputField::Register(registry);
  Dropdown::Register(registry);
  Rigidbody2D::Register(registry);
  CircleCollider2D::Register(registry);
  BoxCollider2D::Register(registry);
}

}  // namespace engine
