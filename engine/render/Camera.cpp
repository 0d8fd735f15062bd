/*
 * Converts between screen pixels and world units for an orthographic view, and finds a world's
 * main camera. Both conversions scale by pixelsPerUnit, which follows from the screen height and
 * orthographicSize_, and place the camera's position at the centre of the screen. Only that
 * position enters into them, not the camera's rotation.
 */
#include "engine/render/Camera.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

void Camera::Register(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera")
      .Setter("orthographicSize",
              [](Camera& camera, const nlohmann::json& value) {
                // A size of zero or less is refused, since pixelsPerUnit divides by it.
                if (!value.is_number() || value.get<float>() <= 0) return false;
                camera.orthographicSize_ = value.get<float>();
                return true;
              })
      .Field("backgroundColor", &Camera::backgroundColor_);
}

// Roots are searched in order, and the search ends with the first that yields an enabled camera on
// an object tagged MainCamera; null when none does.
Camera* Camera::Main(const World& world) {
  Camera* found = nullptr;
  for (const auto& root : world.roots()) {
    root->VisitSubtree(false, [&](const GameObject& object) {
      if (object.CompareTag("MainCamera")) {
        for (Camera* camera : object.GetComponents<Camera>()) {
          if (camera->IsActiveAndEnabled()) {
            found = camera;
            break;
          }
        }
      }
      return found == nullptr;
    });
    if (found) break;
  }
  return found;
}

void Camera::SetOrthographicSize(float halfHeight) {
  // Written as a negation so that NaN, which fails the comparison, is refused as well.
  if (!(halfHeight > 0)) {
    log::Warn("camera '{}': orthographic size {} refused", gameObject().name(), halfHeight);
    return;
  }
  orthographicSize_ = halfHeight;
}

// A window minimised to nothing still converts as if it were one pixel, never dividing by zero.
int Camera::pixelWidth() const { return std::max(1, world().screen().width); }
int Camera::pixelHeight() const { return std::max(1, world().screen().height); }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

// The view is twice orthographicSize_ high: 1080 pixels at size 5 make 108 pixels per unit.
float Camera::pixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2 * orthographicSize_); }

// At 1920 by 1080 and size 5, x = 1068 lies 108 pixels right of the centre, so one unit right of
// the camera. The z given is a distance from the camera in world units, not pixels.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 eye = transform().position();
  const float unitsPerPixel = 1 / pixelsPerUnit();
  return {eye.x + (screen.x - pixelWidth() * 0.5f) * unitsPerPixel,
          eye.y + (screen.y - pixelHeight() * 0.5f) * unitsPerPixel, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  return {(point.x - eye.x) * ppu + pixelWidth() * 0.5f, (point.y - eye.y) * ppu + pixelHeight() * 0.5f,
          point.z - eye.z};
}

}  // namespace engine
