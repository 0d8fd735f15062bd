/*
 * Builds an animator controller from JSON, or piece by piece in code. Parse goes through AddLayer
 * and AddState like any other caller, loading the clip of each named state through
 * AnimationLibrary on the way. Layers are addressed by their position, so the code takes care to
 * keep positions intact even when an entry is bad.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::string TextOr(const nlohmann::json& object, const char* key) {
  return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : std::string();
}

}  // namespace

// Searches in order, so the first of several states with one name wins. The pointer refers into
// `states` and holds only while that list is unchanged.
const AnimatorController::State* AnimatorController::Layer::Find(std::string_view state) const {
  for (const State& candidate : states) {
    if (candidate.name == state) return &candidate;
  }
  return nullptr;
}

AnimatorControllerPtr AnimatorController::Parse(std::string_view path, std::string_view json) {
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("layers") || !root["layers"].is_array()) {
    log::Error("animator controller {} is malformed", path);
    return nullptr;
  }
  auto controller = std::make_shared<AnimatorController>();
  for (const auto& layerEntry : root["layers"]) {
    if (!layerEntry.is_object()) {
      log::Warn("animator controller {}: a layer is not an object, kept empty", path);
    }
    // A layer that is not an object is still added, without names or states: dropping it would
    // shift the index of the layers after it.
    const int layer = controller->AddLayer(layerEntry.is_object() ? TextOr(layerEntry, "name") : std::string(),
                                           layerEntry.is_object() ? TextOr(layerEntry, "defaultState") : std::string());
    if (!layerEntry.is_object() || !layerEntry.contains("states") || !layerEntry["states"].is_array()) continue;
    for (const auto& stateEntry : layerEntry["states"]) {
      // An entry that is not an object reads as nameless and leaves by the check below.
      const std::string name = stateEntry.is_object() ? TextOr(stateEntry, "name") : std::string();
      const std::string clipPath = stateEntry.is_object() ? TextOr(stateEntry, "clip") : std::string();
      if (name.empty()) {
        log::Warn("animator controller {}: a state without a name, dropped", path);
        continue;
      }
      const float speed =
          stateEntry.contains("speed") && stateEntry["speed"].is_number() ? stateEntry["speed"].get<float>() : 1.f;
      // A clip that fails to load is null, yet the state is added all the same, so Animator::Play
      // still finds it by name.
      controller->AddState(layer, name, clipPath.empty() ? nullptr : AnimationLibrary::LoadClip(clipPath), speed);
    }
  }
  return controller;
}

int AnimatorController::AddLayer(std::string name, std::string defaultState) {
  layers_.push_back({std::move(name), std::move(defaultState), {}});
  // The first layer gets index 0, the next 1, matching its place in layers().
  return static_cast<int>(layers_.size()) - 1;
}

bool AnimatorController::AddState(int layer, std::string name, AnimationClipPtr clip, float speed) {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
    log::Warn("animator controller: no layer {} for state '{}'", layer, name);
    return false;
  }
  // Playback never runs backwards or at a speed that is not a number.
  const float safeSpeed = std::isfinite(speed) && speed > 0 ? speed : 0.f;
  layers_[static_cast<size_t>(layer)].states.push_back({std::move(name), std::move(clip), safeSpeed});
  return true;
}

}  // namespace engine
