#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class ComponentRegistry;

// An orthographic camera looking down the z axis at its object's (x, y). It shows a fixed world
// height (twice `orthographicSize`) whatever the window; the width follows the window's aspect.
// At the reference window (1080 x 1920) and the default size 9.6, one world unit is 100 pixels.
//
// Screen points are in pixels of the window (World::screen()), from its bottom-left corner, y up;
// their z is the distance in front of the camera.
class Camera : public Component {
 public:
  static constexpr float kDefaultOrthographicSize = 9.6f;

  static void Register(ComponentRegistry& registry);

  // The enabled camera on an active object tagged "MainCamera" (the first in the hierarchy), or null.
  static Camera* Main(const World& world);

  float orthographicSize() const { return orthographicSize_; }
  // Sizes at or below zero are refused (kept as they were).
  void SetOrthographicSize(float halfHeight);
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // Half of the visible world height and width.
  float halfHeight() const { return orthographicSize_; }
  float halfWidth() const { return orthographicSize_ * aspect(); }
  // Window pixels per world unit.
  float pixelsPerUnit() const;

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;

 private:
  float orthographicSize_ = kDefaultOrthographicSize;
  Color backgroundColor_ = Color::Black();
};

}  // namespace engine
