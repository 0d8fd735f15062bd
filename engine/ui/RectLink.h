#pragma once

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Keeps a widget component linked into its object's RectTransform for as long as both live:
// a member of the component, it unlinks when the component is freed, whatever the component's
// own hooks do.
template <typename T>
class RectLink {
 public:
  RectLink() = default;
  // A copied component links anew when it wakes.
  RectLink(const RectLink&) {}
  RectLink& operator=(const RectLink&) = delete;
  ~RectLink() { Unlink(); }

  void Link(T& component, T* RectTransform::Links::*slot) {
    Unlink();
    RectTransform& rt = RectTransform::Of(component.gameObject());
    rt_ = &rt;
    slot_ = slot;
    self_ = &component;
    rt.links().*slot = &component;
  }

 private:
  void Unlink() {
    if (RectTransform* rt = rt_.Get(); rt && rt->links().*slot_ == self_) rt->links().*slot_ = nullptr;
  }

  Ref<RectTransform> rt_;
  T* RectTransform::Links::*slot_ = nullptr;
  T* self_ = nullptr;
};

}  // namespace engine
