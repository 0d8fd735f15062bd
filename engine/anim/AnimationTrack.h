#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

// The keys of one animated property of one object below an animation's root. Numeric keys (a
// number, or 2 to 4 numbers) blend linearly between key times; other values (true/false, texts,
// objects) hold from their key to the next. Before the first key the first value holds, after
// the last the last.
class AnimationTrack {
 public:
  struct Key {
    float time = 0;
    nlohmann::json value;
  };

  // Keys in any order. False (and an empty track) when the keys are empty, a time is negative or
  // not a number, or the values mix kinds or numeric widths.
  bool Set(std::string path, std::string component, std::string property, std::vector<Key> keys);

  const std::string& path() const { return path_; }            // child path, "" for the root
  const std::string& component() const { return component_; }  // registered type name, "" for none
  const std::string& property() const { return property_; }
  bool stepped() const { return stepped_; }
  // Numbers per key of a numeric track.
  int width() const { return width_; }
  float lastTime() const { return times_.empty() ? 0.f : times_.back(); }

  // Numeric tracks: the `width()` numbers at time t, written to `out`.
  void Sample(float t, float* out) const;
  // Stepped tracks: the value holding at time t.
  const nlohmann::json& SampleStep(float t) const;
  // The key holding at time t (the first before the first key).
  size_t KeyAtOrBefore(float t) const;

 private:
  std::string path_, component_, property_;
  bool stepped_ = false;
  int width_ = 0;
  std::vector<float> times_;
  std::vector<float> numbers_;         // width_ per key
  std::vector<nlohmann::json> steps_;  // one per key, stepped tracks only
};

}  // namespace engine
