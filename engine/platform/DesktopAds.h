#pragma once

#include "engine/platform/AdsService.h"

#include <string>

namespace engine {

class MainThreadDispatcher;

// The desktop's ads service: a full-screen stand-in "video" of five seconds with a visible
// countdown and a skip control, answering Finished when it runs out and Skipped when skipped.
// This class is the overlay's state and logic; the window backend draws `overlay()` over the game,
// advances it with Tick every frame in real time and calls Skip when the skip control is clicked.
class DesktopAds : public AdsService {
 public:
  static constexpr float kVideoSeconds = 5.f;

  struct Overlay {
    bool visible = false;
    std::string placement;
    float secondsLeft = 0;
    int countdown = 0;  // whole seconds left, rounded up: what the overlay shows (5, 4, ... 1)
  };

  explicit DesktopAds(MainThreadDispatcher& dispatcher);

  void Initialize(std::string gameId, bool testMode) override;
  // Ready once initialised, while no video is showing.
  bool IsReady(std::string_view placement = {}) const override;
  void Show(std::string_view placement, ResultCallback onResult) override;

  // Advances the showing video by real (unscaled) seconds; a negative or non-finite step is ignored.
  void Tick(float realSeconds);
  // The skip control; does nothing while no video shows.
  void Skip();

  const Overlay& overlay() const { return overlay_; }

 private:
  void End(AdResult result);
  void Answer(ResultCallback onResult, AdResult result);

  MainThreadDispatcher* dispatcher_;
  bool initialized_ = false;
  Overlay overlay_;
  ResultCallback pending_;
};

}  // namespace engine
