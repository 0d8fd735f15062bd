/*
 * Works out a widget's combined alpha and whether it may be used by walking from it up through the
 * groups above. Nothing is cached, so a query reads the groups as they stand at that moment. The
 * setters store checked values, and a change of interactability also has the selectables below
 * refresh their state.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/FieldSetter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Walks the enabled groups from the object up, stopping after one that ignores its parents.
template <typename Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    const RectTransform* rt = RectTransform::Find(*at);
    const CanvasGroup* group = rt ? rt->links().group : nullptr;
    // A disabled group is passed over before its ignoreParentGroups is read, so it neither counts
    // nor ends the walk.
    if (!group || !group->enabled()) continue;
    visit(*group);
    if (group->ignoreParentGroups) return;
  }
}

}  // namespace

void CanvasGroup::Register(ComponentRegistry& registry) {
  registry.Register<CanvasGroup>("CanvasGroup")
      .Setter("alpha", SetterOf(&CanvasGroup::SetAlpha))
      .Setter("interactable", SetterOf(&CanvasGroup::SetInteractable))
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasGroup::Awake() { link_.Link(*this, &RectTransform::Links::group); }

// NaN and infinities become 0, since std::clamp alone would let NaN through.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isfinite(alpha) ? std::clamp(alpha, 0.f, 1.f) : 0.f; }

void CanvasGroup::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  RefreshSelectables();
}

void CanvasGroup::RefreshSelectables() {
  if (!gameObject().activeInHierarchy()) return;
  for (Selectable* selectable : gameObject().GetComponentsInChildren<Selectable>()) selectable->RefreshState();
}

float CanvasGroup::AlphaFor(const GameObject& object) {
  float alpha = 1;
  // Groups at 0.5 and 0.4 give 0.2; if the inner one, at 0.5, ignores its parents, the walk ends
  // there with 0.5.
  ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha(); });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { allowed = allowed && group.interactable(); });
  return allowed;
}

}  // namespace engine
