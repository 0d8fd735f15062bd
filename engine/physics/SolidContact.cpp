#include "engine/physics/SolidContact.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

namespace engine {
namespace {

// Boxes thinner than this cannot be built by the library (as for the library's own fixtures).
constexpr float kThinnestHalfSize = 1e-3f;

// A placed shape as a library shape about its centre, and the pose that places it.
struct LibraryShape {
  explicit LibraryShape(const PlacedShape& placed) {
    pose.p.Set(placed.center.x, placed.center.y);
    if (placed.kind == ColliderShape::Kind::Circle) {
      circle.m_radius = placed.radius;
      pose.q.SetIdentity();
      radius = circle.m_radius;
    } else {
      box.SetAsBox(std::max(placed.halfSize.x, kThinnestHalfSize), std::max(placed.halfSize.y, kThinnestHalfSize));
      pose.q.s = placed.axis.y;
      pose.q.c = placed.axis.x;
      radius = box.m_radius;
      isBox = true;
    }
  }
  b2CircleShape circle;
  b2PolygonShape box;
  b2Transform pose;
  float radius = 0;
  bool isBox = false;
};

}  // namespace

float SolidContact::Skin() { return b2_polygonRadius; }

SolidContact SolidContact::Reversed() const {
  SolidContact reversed = *this;
  reversed.normal = -normal;
  for (ContactPoint2D& point : reversed.points) point.normal = -point.normal;
  return reversed;
}

std::optional<SolidContact> SolidContact::Between(const PlacedShape& first, const PlacedShape& second) {
  LibraryShape a(first), b(second);
  // The library takes a box first when it meets a circle; the normal is turned back after.
  const bool swap = !a.isBox && b.isBox;
  LibraryShape& one = swap ? b : a;
  LibraryShape& other = swap ? a : b;
  b2Manifold manifold;
  if (one.isBox && other.isBox) {
    b2CollidePolygons(&manifold, &one.box, one.pose, &other.box, other.pose);
  } else if (one.isBox) {
    b2CollidePolygonAndCircle(&manifold, &one.box, one.pose, &other.circle, other.pose);
  } else {
    b2CollideCircles(&manifold, &one.circle, one.pose, &other.circle, other.pose);
  }
  if (manifold.pointCount <= 0) return std::nullopt;
  b2WorldManifold world;
  world.Initialize(&manifold, one.pose, one.radius, other.pose, other.radius);
  SolidContact contact;
  const float sign = swap ? -1.f : 1.f;
  contact.normal = Vec2{world.normal.x, world.normal.y} * sign;
  contact.pointCount = std::clamp(manifold.pointCount, 0, 2);
  for (int i = 0; i < contact.pointCount; ++i) {
    contact.points[i] = {{world.points[i].x, world.points[i].y}, contact.normal, world.separations[i]};
  }
  return contact;
}

}  // namespace engine
