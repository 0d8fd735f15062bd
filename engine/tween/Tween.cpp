/*
 * Forwards calls on weak handles to the core that holds the state. Each call first locks the core
 * through one of three gates, each stricter than the last: Alive, Controllable (not nested) and
 * Configurable (not begun either). A gate that fails gives null, and the call then changes
 * nothing. Sequences add their steps through the same handle, cast to the sequence core.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

template <typename Self>
std::shared_ptr<detail::TweenCore> TweenHandle<Self>::Alive() const {
  // A killed core can still be locked while something else owns it, so the flag is checked as well
  // as the pointer.
  auto core = core_.lock();
  return core && !core->killed ? core : nullptr;
}

template <typename Self>
std::shared_ptr<detail::TweenCore> TweenHandle<Self>::Controllable() const {
  auto core = Alive();
  return core && !core->nested ? core : nullptr;
}

// Restart does not reopen this gate once something was shown: rewinding keeps the rendered flag
// that HasBegun reads.
template <typename Self>
std::shared_ptr<detail::TweenCore> TweenHandle<Self>::Configurable() const {
  auto core = Controllable();
  return core && !core->HasBegun() ? core : nullptr;
}

// Needs only a live core, so it also works on a nested or running tween.
template <typename Self>
Self& TweenHandle<Self>::SetEase(Ease ease) {
  if (auto core = Alive()) core->ease = ease;
  return self();
}

template <typename Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
  if (auto core = Configurable()) core->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
  return self();
}

template <typename Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
  if (auto core = Configurable()) {
    // For example -5 becomes -1, 0 becomes 1 and 3 stays 3.
    core->loops = loops < 0 ? -1 : std::max(loops, 1);
    core->loopType = type;
  }
  return self();
}

template <typename Self>
Self& TweenHandle<Self>::SetRelative(bool relative) {
  if (auto core = Configurable()) core->relative = relative;
  return self();
}

template <typename Self>
Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
  if (auto core = Alive()) core->autoKill = autoKill;
  return self();
}

template <typename Self>
Self& TweenHandle<Self>::SetTimeMode(TimeMode mode) {
  if (auto core = Alive()) core->mode = mode;
  return self();
}

template <typename Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> callback) {
  if (auto core = Alive()) core->SetOnUpdate(std::move(callback));
  return self();
}

template <typename Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> callback) {
  if (auto core = Alive()) core->SetOnComplete(std::move(callback));
  return self();
}

template <typename Self>
void TweenHandle<Self>::Kill(bool complete) {
  // The local shared pointer keeps the core in existence while its completion callback runs, even
  // if that callback makes other owners let go of it.
  if (auto core = Controllable()) core->Kill(complete);
}

template <typename Self>
void TweenHandle<Self>::Complete() {
  if (auto core = Controllable()) core->Complete();
}

template <typename Self>
void TweenHandle<Self>::Pause() {
  if (auto core = Controllable()) core->playing = false;
}

// Does not revive a completed tween: Advance skips it until Restart clears the completion.
template <typename Self>
void TweenHandle<Self>::Play() {
  if (auto core = Controllable()) core->playing = true;
}

template <typename Self>
void TweenHandle<Self>::Restart() {
  if (auto core = Controllable()) core->Restart();
}

template <typename Self>
bool TweenHandle<Self>::IsActive() const {
  return Alive() != nullptr;
}

template <typename Self>
bool TweenHandle<Self>::IsPlaying() const {
  auto core = Alive();
  // The playing flag stays set when a tween completes, so completion is checked too. A tween still
  // waiting out its delay counts as playing.
  return core && core->playing && !core->complete();
}

template <typename Self>
bool TweenHandle<Self>::IsComplete() const {
  auto core = Alive();
  return core && core->complete();
}

// The member templates are defined in this source file, so other sources link against these two
// instantiations; a further handle type needs its own line here.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

// The cast is unchecked: a Sequence must only ever be built around a SequenceCore. Null passes
// through.
std::shared_ptr<detail::SequenceCore> Sequence::Core() const {
  return std::static_pointer_cast<detail::SequenceCore>(Alive());
}

// Goes by Alive rather than Configurable, so an append that comes too late still reaches the core,
// which refuses it. The tween passed on is null when the appended handle is dead.
Sequence& Sequence::AppendCore(const std::shared_ptr<detail::TweenCore>& tween) {
  if (auto core = Core()) core->Append(tween);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return AppendCore(tween.Alive()); }
Sequence& Sequence::Append(const Sequence& sequence) { return AppendCore(sequence.Alive()); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto core = Core()) core->AppendInterval(std::isfinite(seconds) ? seconds : 0.0);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto core = Core()) core->AppendCallback(std::move(callback));
  return *this;
}

}  // namespace engine
