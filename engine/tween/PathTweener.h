#pragma once

#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenCore.h"

#include <vector>

namespace engine::detail {

// Moves a position along a Catmull-Rom curve from where it is at the start through `points`
// (offsets from the start when relative), at constant speed.
template <typename Property>
class PathTweener final : public TweenCore {
 public:
  PathTweener(Property property, std::vector<Vec3> points, double seconds, int resolution)
      : property_(std::move(property)), points_(std::move(points)), resolution_(resolution) {
    duration = seconds;
    Drive(property_);
  }

 protected:
  void Render(int64_t loop, double, double to, bool, bool) override {
    if (!property_.Alive()) return MarkLost();
    if (!started_) Build();
    const Vec3 loopShift = (path_.waypoints().back() - path_.waypoints().front()) * LoopOffset(loop);
    property_.Set(path_.At(EasedProgress(loop, to)) + loopShift);
  }
  void RenderBeforeStart() override {
    if (!property_.Alive()) return MarkLost();
    property_.Set(path_.waypoints().front());
  }

 private:
  void Build() {
    const Vec3 start = property_.Get();
    std::vector<Vec3> waypoints{start};
    for (const Vec3& point : points_) waypoints.push_back(relative ? start + point : point);
    path_ = CatmullRomPath(std::move(waypoints), resolution_);
    started_ = true;
  }

  Property property_;
  std::vector<Vec3> points_;
  int resolution_;
  CatmullRomPath path_;
  bool started_ = false;
};

}  // namespace engine::detail
