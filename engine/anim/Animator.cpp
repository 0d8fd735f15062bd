/*
 * Runs one clip player per controller layer. Layers() builds the layer states on demand and Enter
 * puts a layer into a state, whether a default one or one asked for through Play. Update advances
 * the players in layer order, gathering the events they pass, and sends those once all layers are
 * done.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <cmath>

namespace engine {

void Animator::Register(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator")
      .Setter("controller",
              [](Animator& animator, const nlohmann::json& value) {
                if (!value.is_string()) return false;
                // Only stored here, with the layers left to Layers(). A controller that fails to
                // load leaves null, and the setter still reports true.
                animator.controller_ = AnimationLibrary::LoadController(value.get<std::string>());
                return true;
              })
      .Setter("speed",
              [](Animator& animator, const nlohmann::json& value) {
                if (!value.is_number()) return false;
                animator.SetSpeed(value.get<float>());
                return true;
              })
      .Field("unscaledTime", &Animator::unscaledTime_);
}

void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  // An empty list is what makes Layers() build anew, so this has to come before the call.
  layers_->clear();
  Layers();
}

// Built on first need: a controller set by a template, or copied with a clone, enters its
// default states on the object that owns the animator now.
std::vector<Animator::LayerState>& Animator::Layers() const {
  auto& layers = *layers_;
  if (layers.empty() && controller_ && !controller_->layers().empty()) {
    layers.resize(controller_->layers().size());
    for (size_t i = 0; i < layers.size(); ++i) {
      const auto& layer = controller_->layers()[i];
      // Such a layer keeps a state with an empty name and a player that was not started.
      if (layer.defaultState.empty()) continue;
      if (const auto* state = layer.Find(layer.defaultState)) {
        Enter(layers[i], *state, 0);
      } else {
        log::Warn("animator on '{}': layer {} has no default state '{}'", gameObject().name(), i, layer.defaultState);
      }
    }
  }
  return layers;
}

const Animator::LayerState* Animator::LayerAt(int layer) const {
  auto& layers = Layers();
  if (layer < 0 || layer >= static_cast<int>(layers.size())) {
    log::Warn("animator on '{}' has no layer {}", gameObject().name(), layer);
    return nullptr;
  }
  return &layers[static_cast<size_t>(layer)];
}

void Animator::Enter(LayerState& layer, const AnimatorController::State& state, float normalizedTime) const {
  // The layer holds its own copy of the state rather than a pointer into the controller.
  layer.state = state;
  const double length = state.clip ? state.clip->length() : 0;
  // Converts clip lengths to seconds: 0.5 in a clip of 2 seconds starts at 1. A value that is not
  // finite starts at 0.
  const double start = std::isfinite(normalizedTime) ? normalizedTime * length : 0;
  // A state without a clip gets an empty one of length 0 under its own name, so that the player
  // has a clip to work with.
  layer.player.Start(state.clip ? state.clip : std::make_shared<AnimationClip>(state.name), gameObject(), start);
}

// Logs nothing and builds no layers, so it suits a test before Play.
bool Animator::HasState(std::string_view state, int layer) const {
  return controller_ && layer >= 0 && layer < layerCount() &&
         controller_->layers()[static_cast<size_t>(layer)].Find(state) != nullptr;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  // Fetching the layers first lets the default states be entered before the requested one; a Play
  // that comes before Awake is therefore not overwritten by them.
  auto& layers = Layers();
  if (layer < 0 || layer >= static_cast<int>(layers.size())) {
    log::Warn("animator on '{}' has no layer {} to play '{}'", gameObject().name(), layer, state);
    return;
  }
  const auto* found = controller_->layers()[static_cast<size_t>(layer)].Find(state);
  if (!found) {
    log::Warn("animator on '{}' has no state '{}' on layer {}", gameObject().name(), state, layer);
    return;
  }
  Enter(layers[static_cast<size_t>(layer)], *found, normalizedTime);
}

float Animator::GetCurrentNormalizedTime(int layer) const {
  const LayerState* state = LayerAt(layer);
  return state ? state->player.normalizedTime() : 0.f;
}

std::string_view Animator::GetCurrentStateName(int layer) const {
  const LayerState* state = LayerAt(layer);
  // The view points into the layer's copy of the state, so it should not be kept across a later
  // Play on that layer or a SetController.
  return state ? std::string_view(state->state.name) : std::string_view();
}

bool Animator::IsPlaying(int layer) const {
  const LayerState* state = LayerAt(layer);
  return state && state->player.clip() && !state->player.reachedEnd();
}

void Animator::SetSpeed(float speed) { speed_ = std::isfinite(speed) && speed > 0 ? speed : 0.f; }

void Animator::Awake() { Layers(); }

void Animator::Update() {
  const Time& clock = world().time();
  // A frame of 0.02 seconds at speed 2, in a state of speed 0.5, moves the clip by 0.02 seconds.
  const double delta = static_cast<double>(unscaledTime_ ? clock.unscaledDeltaTime : clock.deltaTime) * speed_;
  // Events wait here until the loop ends, because a handler may call Play or SetController and so
  // change the layers being walked.
  std::vector<AnimationEvent> passed;
  for (LayerState& layer : Layers()) layer.player.Advance(delta * layer.state.speed, passed);
  // Has to stay the last step: a handler may destroy this animator, and no member may be used
  // after that.
  SendAnimationEvents(*this, passed);
}

}  // namespace engine
