/*
 * Connects the tracks of a clip to live objects and writes sampled values into them. The
 * constructor resolves each track once, from child path and property name to a target, and leaves
 * out those that find nothing. Apply then walks the remaining bindings in track order with no
 * further name lookup. Bindings store track indices, so Apply needs the same clip the binding was
 * built from. Objects and components are checked again at each write, as they may be gone by then.
 */
#include "engine/anim/ClipBinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Tintable.h"

namespace engine {
namespace {

// `axis` is 0, 1 or 2 for x, y or z, and -1 for the property as a whole.
struct TransformProperty {
  const char* name;
  int axis;
};

constexpr TransformProperty kPositions[] = {{"position", -1}, {"position.x", 0}, {"position.y", 1}, {"position.z", 2}};
constexpr TransformProperty kScales[] = {{"scale", -1}, {"scale.x", 0}, {"scale.y", 1}, {"scale.z", 2}};

// Leaves `axis` alone when nothing matches, so one table can be tried after another. The parameter
// type fixes both tables at four entries.
bool MatchAxis(const std::string& property, const TransformProperty (&table)[4], int& axis) {
  for (const auto& entry : table) {
    if (property == entry.name) {
      axis = entry.axis;
      return true;
    }
  }
  return false;
}

// The component of the registered type name on the object, or null.
Component* FindComponent(GameObject& object, const std::string& typeName) {
  for (const auto& component : object.components()) {
    // Compares the registered name; a component whose type is not registered is passed over.
    const auto* type = ComponentRegistry::Instance().FindFor(*component);
    if (type && type->name == typeName) return component.get();
  }
  return nullptr;
}

Tintable* FirstTintable(GameObject& object) {
  for (const auto& component : object.components()) {
    if (auto* tint = dynamic_cast<Tintable*>(component.get())) return tint;
  }
  return nullptr;
}

// From (1, 2, 5), the values 3 and 4 with axis -1 give (3, 4, 5), z being kept; the single value 7
// with axis 1 gives (1, 7, 5).
Vec3 WithAxes(Vec3 current, const float* values, int width, int axis) {
  if (axis >= 0) {
    (axis == 0 ? current.x : axis == 1 ? current.y : current.z) = values[0];
    return current;
  }
  current.x = values[0];
  if (width > 1) current.y = values[1];
  if (width > 2) current.z = values[2];
  return current;
}

}  // namespace

ClipBinding::ClipBinding(const AnimationClip& clip, GameObject& root) {
  for (size_t i = 0; i < clip.tracks().size(); ++i) {
    const AnimationTrack& track = clip.tracks()[i];
    Transform* found = track.path().empty() ? &root.transform() : root.transform().Find(track.path());
    // Resolve may fill in part of a binding before it fails, so each track starts with a fresh one
    // that is simply discarded on failure.
    Binding binding;
    binding.track = i;
    if (found && Resolve(track, found->gameObject(), binding)) {
      bindings_.push_back(binding);
    } else {
      log::Debug("clip {} on '{}': nothing to animate at '{}' {}", clip.name(), root.name(), track.path(),
                 track.property());
    }
  }
}

// Settles the target and checks that the track's width suits it, so that ApplyOne can use the
// numbers without testing them. A stepped track has width 0 and thereby fails the test of each
// numeric target.
bool ClipBinding::Resolve(const AnimationTrack& track, GameObject& object, Binding& binding) {
  const std::string& property = track.property();
  binding.object = &object;
  const int width = track.width();
  if (track.component().empty()) {
    if (MatchAxis(property, kPositions, binding.axis)) {
      binding.target = Target::Position;
    } else if (MatchAxis(property, kScales, binding.axis)) {
      binding.target = Target::Scale;
    } else if (property == "rotation") {
      binding.target = Target::Rotation;
      // Returns at once because the width test at the end of this block is meant for position and
      // scale.
      return width == 1;
    } else if (property == "active") {
      binding.target = Target::Active;
      return track.stepped() && track.SampleStep(0).is_boolean();
    } else if (property == "color" || property == "alpha") {
      binding.tint = FirstTintable(object);
      // `tint` is a plain pointer, so the component behind it is recorded as well, letting
      // ApplyOne notice when it is gone.
      binding.component = dynamic_cast<Component*>(binding.tint);
      binding.target = property == "color" ? Target::Color : Target::Alpha;
      return binding.tint && (property == "color" ? width >= 3 : width == 1);
    } else {
      return false;
    }
    // A single axis takes one number, the whole vector two or three.
    return binding.axis >= 0 ? width == 1 : width == 2 || width == 3;
  }
  Component* component = FindComponent(object, track.component());
  if (!component) return false;
  binding.component = component;
  // On a tintable component these two names go to its colour, ahead of a registered field of the
  // same name.
  if (auto* tint = dynamic_cast<Tintable*>(component); tint && (property == "color" || property == "alpha")) {
    binding.tint = tint;
    binding.target = property == "color" ? Target::Color : Target::Alpha;
    return property == "color" ? width >= 3 : width == 1;
  }
  // Not null here: FindComponent matched the component by this very type entry.
  const auto* type = ComponentRegistry::Instance().FindFor(*component);
  const auto field = type->fields.find(property);
  if (field == type->fields.end()) return false;
  binding.target = Target::Field;
  // Points into the registry's own table, so the entry must stay in place as long as the binding
  // is used.
  binding.field = &field->second;
  return true;
}

void ClipBinding::Apply(const AnimationClip& clip, float time) {
  for (Binding& binding : bindings_) ApplyOne(binding, clip.tracks()[binding.track], time);
}

void ClipBinding::ApplyOne(Binding& binding, const AnimationTrack& track, float time) {
  GameObject* object = binding.object.Get();
  const bool onComponent =
      binding.target == Target::Color || binding.target == Target::Alpha || binding.target == Target::Field;
  // `tint` and `field` are used only while their component still exists; a binding whose target is
  // gone is skipped without a message.
  if (!object || (onComponent && !binding.component)) return;
  float values[4] = {0, 0, 0, 0};
  // Writes nothing for a stepped track; the cases that take one read SampleStep instead.
  track.Sample(time, values);
  Transform& transform = object->transform();
  switch (binding.target) {
    case Target::Position:
      transform.SetLocalPosition(WithAxes(transform.localPosition(), values, track.width(), binding.axis));
      break;
    case Target::Scale:
      transform.SetLocalScale(WithAxes(transform.localScale(), values, track.width(), binding.axis));
      break;
    case Target::Rotation:
      transform.SetLocalRotation(values[0]);
      break;
    case Target::Active:
      object->SetActive(track.SampleStep(time).get<bool>());
      break;
    case Target::Color: {
      const Color current = binding.tint->color();
      // With three numbers the current alpha is kept; a fourth replaces it.
      binding.tint->SetColor({values[0], values[1], values[2], track.width() == 4 ? values[3] : current.a});
      break;
    }
    case Target::Alpha: {
      Color current = binding.tint->color();
      current.a = values[0];
      binding.tint->SetColor(current);
      break;
    }
    case Target::Field: {
      nlohmann::json value;
      if (track.stepped()) {
        // A held value (a sprite, a text) is written when its key begins, not every frame.
        const size_t key = track.KeyAtOrBefore(time);
        // With keys at 0 and 0.5, times 0.1 and 0.2 both give key 0, so the second writes nothing
        // and a change made elsewhere in between lasts until key 1 begins.
        if (key == binding.writtenKey) break;
        binding.writtenKey = key;
        value = track.SampleStep(time);
      } else if (track.width() == 1) {
        // One number is passed as a plain number, not as an array of one.
        value = values[0];
      } else {
        value = nlohmann::json(std::vector<float>(values, values + track.width()));
      }
      RefResolver unused;
      binding.field->read(*binding.component.Get(), value, unused);
      break;
    }
  }
}

}  // namespace engine
