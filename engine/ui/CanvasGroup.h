#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectLink.h"

namespace engine {

class ComponentRegistry;
class GameObject;

// Settings shared by a widget subtree: an alpha multiplied into everything below, whether its
// selectables (buttons, fields, lists) may be used, and whether its widgets take touches at all.
// A group with `ignoreParentGroups` stops the groups above it from counting.
class CanvasGroup : public Component {
 public:
  static void Register(ComponentRegistry& registry);

  float alpha() const { return alpha_; }
  // Clamped to 0..1.
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // When false, nothing below takes touches: they pass on to whatever lies underneath.
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The product of the enabled groups' alphas over the object and its ancestors.
  static float AlphaFor(const GameObject& object);
  // False when an enabled group over the object or its ancestors is not interactable.
  static bool AllowsInteraction(const GameObject& object);

  void Awake() override;
  void OnEnable() override { RefreshSelectables(); }
  void OnDisable() override { RefreshSelectables(); }

 private:
  void RefreshSelectables();

  float alpha_ = 1;
  bool interactable_ = true;
  RectLink<CanvasGroup> link_;
};

}  // namespace engine
