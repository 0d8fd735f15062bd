#pragma once

#include "engine/core/ComponentRegistry.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// A template field written through a component's setter, so that what the setter keeps in step
// (layout, clamping, listeners) holds for templates as well: `.Setter("pivot", SetterOf(&RectTransform::SetPivot))`.
template <typename T, typename V>
std::function<bool(T&, const nlohmann::json&)> SetterOf(void (T::*set)(V)) {
  using Value = std::remove_cvref_t<V>;
  return [set](T& target, const nlohmann::json& json) {
    Value value{};
    RefResolver unused;
    if (!FieldCodec<Value>::Read(json, value, unused)) return false;
    (target.*set)(std::move(value));
    return true;
  };
}

}  // namespace engine
