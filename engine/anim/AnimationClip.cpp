/*
 * Turns the JSON text of a clip into a shared, read-only AnimationClip. Parse checks the root,
 * then takes tracks, events and length in that order. Two helpers each turn one JSON entry into a
 * track or an event and report whether it is usable, so a bad entry costs only itself. AddTrack
 * and AddEvent stretch the length as data comes in, which is why an explicit length is applied
 * last.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::string TextOr(const nlohmann::json& object, const char* key, std::string fallback = {}) {
  return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : fallback;
}

// Checks the shape of the entry only; AnimationTrack::Set judges the key times and widths. One
// malformed key rejects the whole track.
bool ReadTrack(const nlohmann::json& entry, AnimationTrack& track) {
  if (!entry.is_object() || !entry.contains("property") || !entry["property"].is_string() || !entry.contains("keys") ||
      !entry["keys"].is_array()) {
    return false;
  }
  std::vector<AnimationTrack::Key> keys;
  for (const auto& key : entry["keys"]) {
    if (!key.is_object() || !key.contains("time") || !key["time"].is_number() || !key.contains("value")) return false;
    keys.push_back({key["time"].get<float>(), key["value"]});
  }
  return track.Set(TextOr(entry, "path"), TextOr(entry, "component"), entry["property"].get<std::string>(),
                   std::move(keys));
}

bool ReadEvent(const nlohmann::json& entry, AnimationEvent& event) {
  if (!entry.is_object() || !entry.contains("time") || !entry["time"].is_number() || !entry.contains("method") ||
      !entry["method"].is_string()) {
    return false;
  }
  event.time = entry["time"].get<float>();
  event.method = entry["method"].get<std::string>();
  event.argument = TextOr(entry, "argument");
  // Finite, non-negative times keep the ordered insertion in AddEvent meaningful.
  return std::isfinite(event.time) && event.time >= 0 && !event.method.empty();
}

}  // namespace

AnimationClipPtr AnimationClip::Parse(std::string_view path, std::string_view json) {
  // With exceptions turned off, unparsable text comes back as a discarded value, tested on the
  // next line.
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    log::Error("animation clip {} is malformed", path);
    return nullptr;
  }
  // "GameAnim/MainView/idle" gives the name "idle"; a path without a slash is used whole.
  const size_t slash = path.rfind('/');
  auto clip =
      std::make_shared<AnimationClip>(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
  if (root.contains("loop") && root["loop"].is_boolean()) clip->loop_ = root["loop"].get<bool>();
  if (root.contains("tracks") && root["tracks"].is_array()) {
    for (size_t i = 0; i < root["tracks"].size(); ++i) {
      AnimationTrack track;
      if (ReadTrack(root["tracks"][i], track)) {
        clip->AddTrack(std::move(track));
      } else {
        log::Warn("animation clip {}: track {} is bad, dropped", path, i);
      }
    }
  }
  if (root.contains("events") && root["events"].is_array()) {
    for (size_t i = 0; i < root["events"].size(); ++i) {
      AnimationEvent event;
      if (ReadEvent(root["events"][i], event)) {
        clip->AddEvent(std::move(event));
      } else {
        log::Warn("animation clip {}: event {} is bad, dropped", path, i);
      }
    }
  }
  if (root.contains("length")) {
    // Replaces the length gathered so far, even with a shorter one: keys up to 0.5 and a "length"
    // of 0.3 give a clip of 0.3 seconds.
    if (root["length"].is_number() && root["length"].get<float>() >= 0) {
      clip->SetLength(root["length"].get<float>());
    } else {
      log::Warn("animation clip {}: bad length, the last key's time used", path);
    }
  }
  return clip;
}

// Without a length of its own, a clip lasts until its last key or event.
void AnimationClip::AddTrack(AnimationTrack track) {
  length_ = std::max(length_, track.lastTime());
  tracks_.push_back(std::move(track));
}

void AnimationClip::AddEvent(AnimationEvent event) {
  length_ = std::max(length_, event.time);
  // The upper bound lies behind events of an equal time, so events that share a time keep the
  // order they were added in.
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                   [](float time, const AnimationEvent& e) { return time < e.time; });
  events_.insert(at, std::move(event));
}

}  // namespace engine
