/*
 * Collects the widgets under a screen point by descending each root canvas's tree, converting the
 * point to local space on the way. Run prepares the point and the starting scope for a root, Visit
 * records hits and recurses, and Run finally sorts what was added. Scope goes down by value, so a
 * group or mask affects its own subtree and not its siblings. Walk is shared by reference, so
 * depth keeps counting from one root to the next.
 */
#include "engine/ui/CanvasRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// What the nodes above decide for the nodes below.
struct Scope {
  int sortingOrder = 0;
  bool raycastable = false;  // the enclosing canvas has a raycaster
  bool blocked = false;      // a canvas group turned raycasts off
  bool clipped = false;      // a mask left the point outside
};

struct Walk {
  Vec2 screenPoint;
  Vec3 worldPoint;
  std::vector<RaycastResult>& results;
  int depth = 0;
};

void Visit(const GameObject& object, const RectTransform* rt, const Rect& rect, Vec2 point, Scope scope, Walk& walk) {
  if (rt) {
    const RectTransform::Links& links = rt->links();
    if (const Canvas* canvas = links.canvas; canvas && canvas->enabled()) {
      scope.raycastable = canvas->raycaster() != nullptr;
      // An overriding canvas drops the blocked and clipped states from above; one that does not
      // override keeps them and changes only raycastable.
      if (canvas->overrideSorting()) scope = {canvas->sortingOrder(), scope.raycastable, false, false};
    }
    if (const CanvasGroup* group = links.group; group && group->enabled()) {
      // Below a group that turned raycasts off, a group with ignoreParentGroups and blocksRaycasts
      // both true makes its own subtree hittable again.
      scope.blocked = (scope.blocked && !group->ignoreParentGroups) || !group->blocksRaycasts;
    }
    const bool inside = rect.Contains(point);
    if (const RectMask* mask = links.mask; mask && !inside && mask->enabled()) scope.clipped = true;
    // The cheap tests first: most widgets are not under the point, and their graphics stay unread.
    const Graphic* graphic = links.graphic;
    if (inside && graphic && scope.raycastable && !scope.blocked && !scope.clipped && graphic->enabled() &&
        graphic->raycastTarget) {
      walk.results.push_back(
          {const_cast<GameObject*>(&object), walk.screenPoint, walk.worldPoint, scope.sortingOrder, walk.depth});
    }
  }
  // Counted after the node's own hit and before its children, so a child gets a greater depth than
  // its parent and sorts above it at equal sorting order.
  ++walk.depth;
  for (const auto& child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    const Transform& t = child->transform();
    const Vec3 scale = t.localScale();
    if (scale.x == 0 || scale.y == 0) continue;
    // Undoes the child's transform: position first, then rotation, then scale. With a rotation of
    // 90 degrees and a scale of 2, an offset of (0, 1) becomes (1, 0) and then (0.5, 0).
    Vec2 p = point - t.localPosition().xy();
    if (const float degrees = t.localRotation(); degrees != 0) {
      const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
      p = {p.x * c + p.y * s, -p.x * s + p.y * c};
    }
    p = {p.x / scale.x, p.y / scale.y};
    const RectTransform* childRt = RectTransform::Find(*child);
    Rect childRect{};
    if (childRt) {
      childRect = childRt->RectWithin(rect);
      childRt->SyncLayout(childRect);  // its children are placed against this rectangle below
    }
    Visit(*child, childRt, childRect, p, scope, walk);
  }
}

}  // namespace

void CanvasRaycast::Run(const std::vector<Canvas*>& roots, Vec2 screenPoint, std::vector<RaycastResult>& results) {
  // Hits already in the list keep their place; only those added by this call are sorted.
  const size_t first = results.size();
  Walk walk{screenPoint, {}, results};
  for (const Canvas* root : roots) {
    const Transform& t = root->transform();
    const Vec3 scale = t.lossyScale();
    if (scale.x == 0 || scale.y == 0) continue;
    walk.worldPoint = root->ScreenToWorld(screenPoint);
    const RectTransform& rt = RectTransform::Of(root->gameObject());
    const Rect rect = rt.rect();
    rt.SyncLayout(rect);
    Scope scope;
    scope.sortingOrder = root->sortingOrder();
    Visit(root->gameObject(), &rt, rect, t.InverseTransformPoint(walk.worldPoint).xy(), scope, walk);
  }
  std::sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
            [](const RaycastResult& a, const RaycastResult& b) {
              return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.depth > b.depth;
            });
}

}  // namespace engine
