#include "engine/render/DrawList.h"

#include "engine/core/World.h"

#include <algorithm>

namespace engine {

std::vector<DrawItem> DrawList::Collect(const World& world) {
  std::vector<DrawItem> items;
  for (const auto& root : world.roots()) {
    root->VisitSubtree(false, [&](const GameObject& object) {
      for (const auto& component : object.components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (drawable && component->IsActiveAndEnabled() && drawable->IsDrawn()) {
          items.push_back({component.get(), drawable, drawable->sortingOrder()});
        }
      }
      return true;
    });
  }
  // The visit already put the items in hierarchy order; a stable sort keeps it among equal orders.
  std::stable_sort(items.begin(), items.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
  return items;
}

}  // namespace engine
