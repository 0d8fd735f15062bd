#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <concepts>
#include <string>

namespace engine {

// What a component must offer to be tweened. Any engine object with the accessors will do, so
// widgets and renderers need no common base.
template <typename T>
concept ColorTarget = std::derived_from<T, Object> && requires(T& target, Color color) {
  { target.color() } -> std::convertible_to<Color>;
  target.SetColor(color);
};

template <typename T>
concept AlphaTarget = std::derived_from<T, Object> && requires(T& target, float alpha) {
  { target.alpha() } -> std::convertible_to<float>;
  target.SetAlpha(alpha);
};

// Fades through its own alpha (a canvas group) or else its colour's alpha (sprites, images, texts).
template <typename T>
concept FadeTarget = AlphaTarget<T> || ColorTarget<T>;

template <typename T>
concept AnchoredTarget = std::derived_from<T, Object> && requires(T& target, Vec2 position) {
  { target.anchoredPosition() } -> std::convertible_to<Vec2>;
  target.SetAnchoredPosition(position);
};

template <typename T>
concept TextTarget = std::derived_from<T, Object> && requires(T& target, std::string text) {
  target.SetText(std::move(text));
};

}  // namespace engine
