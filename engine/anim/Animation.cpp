/*
 * Plays named clips on a game object, one at a time through a single ClipPlayer. Clips come from
 * the "clips" setter or AddClip, Play looks one up and starts it, and Update advances it by the
 * frame's delta time and sends the events it passed.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Animation::Register(ComponentRegistry& registry) {
  registry.Register<Animation>("Animation")
      .Setter("clips",
              [](Animation& animation, const nlohmann::json& value) {
                // All entries are checked before the first is loaded, so a malformed list adds
                // nothing. A path that yields no clip is skipped and the setter still succeeds.
                if (!value.is_array()) return false;
                for (const auto& path : value) {
                  if (!path.is_string()) return false;
                }
                for (const auto& path : value) {
                  if (auto clip = AnimationLibrary::LoadClip(path.get<std::string>()))
                    animation.AddClip(std::move(clip));
                }
                return true;
              })
      .Field("playAutomatically", &Animation::playAutomatically_);
}

void Animation::AddClip(AnimationClipPtr clip) {
  if (!clip) return;
  for (auto& existing : clips_) {
    if (existing->name() == clip->name()) {
      // Replacing in place keeps names unique and the order intact, so Play() without a name still
      // picks the same slot.
      existing = std::move(clip);
      return;
    }
  }
  clips_.push_back(std::move(clip));
}

AnimationClipPtr Animation::GetClip(std::string_view name) const {
  for (const auto& clip : clips_) {
    if (clip->name() == name) return clip;
  }
  return nullptr;
}

bool Animation::Play() { return !clips_.empty() && Play(clips_.front()->name()); }

bool Animation::Play(std::string_view name) {
  AnimationClipPtr clip = GetClip(name);
  if (!clip) {
    log::Warn("animation on '{}' has no clip '{}'", gameObject().name(), name);
    return false;
  }
  playing_->Start(std::move(clip), gameObject(), 0);
  return true;
}

void Animation::Stop() { playing_->Clear(); }

bool Animation::IsPlaying(std::string_view name) const { return playing_->clip() && playing_->clip()->name() == name; }

void Animation::OnEnable() {
  if (playAutomatically_) Play();
}

void Animation::Update() {
  ClipPlayer& player = *playing_;
  if (!player.clip()) return;
  std::vector<AnimationEvent> passed;
  player.Advance(world().time().deltaTime, passed);
  // Cleared before the events go out, so a clip that a handler starts with Play is not wiped here.
  if (player.reachedEnd()) player.Clear();
  SendAnimationEvents(*this, passed);
}

}  // namespace engine
