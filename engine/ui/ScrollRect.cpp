/*
 * Moves a content rectangle under a viewport, directly while it is dragged and by spring or
 * inertia afterwards. Measure brings both rectangles into the viewport's local space, and
 * CalculateOffset tells from that how far the content must shift to close a gap at an edge;
 * dragging and the per-frame step both build on this pair. OnBeginDrag records the starting points
 * that OnDrag works from, while LateUpdate turns the movement into a velocity and spends it once
 * the drag has ended. The remembered frame and position decide whether listeners are told of a
 * change.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

float& On(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged `overStretching` past an edge appears to move: less and less.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.f : 1.f;
  // The result nears viewSize but does not pass it. With a view of 100, a pull of 100 shows as (1
  // - 1 / 1.55) * 100, about 35.5.
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring toward `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Keeps the division below valid when the elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x and stays within 0..1 for x >= 0, so a long frame does not make the spring
  // blow up.
  const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // The step reached or passed the target: land exactly on it with no speed left, so the spring
  // does not swing back and forth.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
  }
  return output;
}

}  // namespace

// The velocity, the drag and the remembered frame are not copied either, so a copy made in the
// middle of a drag starts at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      IInitializePotentialDragHandler(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate) {}

void ScrollRect::Register(ComponentRegistry& registry) {
  registry.Register<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate);
}

RectTransform& ScrollRect::ViewRect() const {
  if (RectTransform* view = viewport.Get()) return *view;
  return RectTransform::Of(gameObject());
}

ScrollRect::Frame ScrollRect::Measure() const {
  const RectTransform& view = ViewRect();
  const Rect viewRect = view.rect();
  Frame frame{{viewRect.min(), viewRect.max()}, {viewRect.center(), viewRect.center()}};
  const RectTransform* box = content.Get();
  if (!box) return frame;
  const auto corners = box->GetWorldCorners();
  // Starts inverted so that the first corner replaces both bounds. All four corners are needed
  // because the content may be rotated against the viewport.
  Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 high = -low;
  for (const Vec3& corner : corners) {
    const Vec2 p = view.transform().InverseTransformPoint(corner).xy();
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  // Content smaller than the viewport is treated as filling it, sitting where its pivot says.
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = On(frame.view.size(), axis) - (On(high, axis) - On(low, axis));
    if (excess <= 0) continue;
    // With a view of -50..50 and content at -10..50 with its pivot at the top (1), the excess is
    // 40 and the center 20 - 40 * 0.5 = 0. The bounds become -50..50, so no edge shows a gap and
    // the content rests at the top.
    const float center = (On(low, axis) + On(high, axis)) * 0.5f - excess * (On(box->pivot(), axis) - 0.5f);
    const float half = On(frame.view.size(), axis) * 0.5f;
    On(low, axis) = center - half;
    On(high, axis) = center + half;
  }
  frame.content = {low, high};
  return frame;
}

Vec2 ScrollRect::CalculateOffset(const Frame& frame, Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const bool enabledAxes[] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabledAxes[axis]) continue;
    // `delta` is a move not yet made, so a position can be tested before it is set. With a view of
    // 0..100, content of 0..300 and a delta of 20, the low edge lands at 20 and the offset is -20.
    const float low = On(frame.content.min, axis) + On(delta, axis);
    const float high = On(frame.content.max, axis) + On(delta, axis);
    // Content smaller than the view was measured as filling it, so at most one edge shows a gap.
    const float lowOffset = On(frame.view.min, axis) - low;    // < 0: a gap at the left or bottom
    const float highOffset = On(frame.view.max, axis) - high;  // > 0: a gap at the right or top
    if (lowOffset < -0.001f) {
      On(offset, axis) = lowOffset;
    } else if (highOffset > 0.001f) {
      On(offset, axis) = highOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* box = content.Get();
  if (!box) return;
  const Vec2 current = box->anchoredPosition();
  // An axis that is switched off keeps its present coordinate, whatever the caller worked out for
  // it.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) box->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedOn(int axis) const {
  const Frame frame = Measure();
  const float hidden = On(frame.content.size(), axis) - On(frame.view.size(), axis);
  const float fromLow = On(frame.view.min, axis) - On(frame.content.min, axis);
  // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
  if (hidden <= 1e-4f) return fromLow > 0 ? 1.f : 0.f;
  // A view of 0..100 over content of -50..250 hides 200 and gives 50 / 200 = 0.25. Content pulled
  // past an edge gives values below 0 or above 1.
  return fromLow / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
  RectTransform* box = content.Get();
  // A NaN would pass the closeness test below and end up in the content's position.
  if (!box || !std::isfinite(value)) return;
  const Frame frame = Measure();
  const float hidden = On(frame.content.size(), axis) - On(frame.view.size(), axis);
  // The inverse of NormalizedOn: 0.25 with 200 hidden puts the content's low edge 50 below the
  // view's. The anchored position then moves by the difference from the present low edge.
  const float contentLow = On(frame.view.min, axis) - value * hidden;
  Vec2 anchored = box->anchoredPosition();
  const float target = On(anchored, axis) + contentLow - On(frame.content.min, axis);
  if (std::abs(On(anchored, axis) - target) <= 0.01f) return;
  On(anchored, axis) = target;
  box->SetAnchoredPosition(anchored);
  // Otherwise leftover inertia would carry the content away from the position just set.
  On(velocity_, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedOn(0, position.x);
  SetNormalizedOn(1, position.y);
}

void ScrollRect::RememberFrame() {
  previous_ = Measure();
  previousPosition_ = content ? content->anchoredPosition() : Vec2{};
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

// Stops a list that is still gliding, so old speed does not mix with the drag that may follow.
void ScrollRect::OnInitializePotentialDrag(PointerEvent&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEvent& event) {
  if (!content || !IsActiveAndEnabled()) return;
  if (!ViewRect().ScreenPointToLocal(event.position, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEvent& event) {
  Vec2 cursor;
  if (!dragging_ || !content || !ViewRect().ScreenPointToLocal(event.position, cursor)) return;
  const Frame frame = Measure();
  // Worked out from the start of the drag, not from the last event, so the rubber-band reduction
  // is not applied again on top of itself.
  Vec2 position = contentStart_ + (cursor - pointerStart_);
  const Vec2 offset = CalculateOffset(frame, position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has already put the content back on the edge; this lets it out again by the
      // reduced amount. Pulled 100 past the low edge of a view of 100, the offset is -100 and the
      // content ends about 35.5 past the edge.
      if (On(offset, axis) != 0) On(position, axis) -= RubberDelta(On(offset, axis), On(frame.view.size(), axis));
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* box = content.Get();
  if (!box) return;
  const float deltaTime = world().time().unscaledDeltaTime;
  const Frame frame = Measure();
  const Vec2 offset = CalculateOffset(frame, {});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && deltaTime > 0) {
    Vec2 position = box->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && On(offset, axis) != 0) {
        float speed = On(velocity_, axis);
        On(position, axis) =
            SmoothDamp(On(position, axis), On(position, axis) + On(offset, axis), speed, elasticity, deltaTime);
        // Cuts off the slow tail so that the axis comes to rest.
        if (std::abs(speed) < 1) speed = 0;
        On(velocity_, axis) = speed;
      } else if (inertia) {
        // Raising the rate to the frame time makes the slowdown independent of the frame rate: at
        // 0.135, two frames of half a second keep about 0.367 each, together the same 0.135 as one
        // full second.
        On(velocity_, axis) *= std::pow(decelerationRate, deltaTime);
        if (std::abs(On(velocity_, axis)) < 1) On(velocity_, axis) = 0;
        On(position, axis) += On(velocity_, axis) * deltaTime;
      } else {
        On(velocity_, axis) = 0;
      }
    }
    // `frame` was measured before this step, so the step is passed as the delta and any overshoot
    // is taken off before the content moves.
    if (movementType == MovementType::Clamped) position += CalculateOffset(frame, position - box->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && deltaTime > 0) {
    // Must run before previousPosition_ is updated below, as it still holds the position of the
    // frame before.
    const Vec2 measured = (box->anchoredPosition() - previousPosition_) / deltaTime;
    // Blends toward the measured speed, by 20% in a frame of 0.02 s. A finger held still lets the
    // velocity fade, so lifting it then does not fling the list.
    velocity_ = Vec2::Lerp(velocity_, measured, std::min(deltaTime * 10, 1.f));
  }
  const Frame now = Measure();
  const Vec2 position = box->anchoredPosition();
  if (!(now.view == previous_.view) || !(now.content == previous_.content) || position != previousPosition_) {
    // Stored before the event is raised, so that if a listener moves the content, the next frame
    // sees that as a new change and reports it.
    previous_ = now;
    previousPosition_ = position;
    onValueChanged.Raise(normalizedPosition());
  }
}

}  // namespace engine
