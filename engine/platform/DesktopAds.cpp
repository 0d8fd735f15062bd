/*
 * Plays a timed overlay in place of a video: Show starts it, Tick counts it down, and Tick or Skip
 * closes it through End. Results leave through Answer, which posts them to the dispatcher instead
 * of calling back directly.
 */
#include "engine/platform/DesktopAds.h"

#include "engine/core/Log.h"
#include "engine/util/MainThreadDispatcher.h"

#include <algorithm>
#include <cmath>

namespace engine {

DesktopAds::DesktopAds(MainThreadDispatcher& dispatcher) : dispatcher_(&dispatcher) {}

void DesktopAds::Initialize(std::string gameId, bool testMode) {
  log::Info("Desktop ads ready (game id {}{})", gameId, testMode ? ", test mode" : "");
  initialized_ = true;
}

bool DesktopAds::IsReady(std::string_view) const { return initialized_ && !overlay_.visible; }

void DesktopAds::Show(std::string_view placement, ResultCallback onResult) {
  if (!IsReady(placement)) {
    log::Warn("Ad '{}' shown while not ready: failed", placement);
    Answer(std::move(onResult), AdResult::Failed);
    return;
  }
  overlay_ = Overlay{true, std::string(placement), kVideoSeconds, static_cast<int>(kVideoSeconds)};
  pending_ = std::move(onResult);
}

void DesktopAds::Tick(float realSeconds) {
  if (!overlay_.visible || !std::isfinite(realSeconds) || realSeconds <= 0) return;
  overlay_.secondsLeft = std::max(0.f, overlay_.secondsLeft - realSeconds);
  // Rounding up holds the number at 1 until the time is gone: 4.98 seconds left shows 5, 0.2 shows
  // 1.
  overlay_.countdown = static_cast<int>(std::ceil(overlay_.secondsLeft));
  if (overlay_.secondsLeft <= 0) End(AdResult::Finished);
}

void DesktopAds::Skip() {
  if (overlay_.visible) End(AdResult::Skipped);
}

void DesktopAds::End(AdResult result) {
  overlay_ = Overlay{};
  Answer(std::move(pending_), result);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  pending_ = nullptr;
}

void DesktopAds::Answer(ResultCallback onResult, AdResult result) {
  if (onResult) dispatcher_->Post([onResult = std::move(onResult), result] { onResult(result); });
}

}  // namespace engine
