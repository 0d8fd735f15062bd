#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// How a shown ad ended; the numbers are the ones the game's ad code compares.
enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

// The engine's rewarded-video service. Results come on the main thread, through the dispatcher,
// never inside the call that asked: at the earliest at the start of the next frame.
class AdsService {
 public:
  using ResultCallback = std::function<void(AdResult)>;

  virtual ~AdsService() = default;

  virtual void Initialize(std::string gameId, bool testMode) = 0;
  // The empty placement is the service's default one.
  virtual bool IsReady(std::string_view placement = {}) const = 0;
  // Shows an ad of the placement; `onResult` runs once when it ends (or never, if the service
  // never answers). Asked while nothing is ready or before Initialize, it answers Failed.
  virtual void Show(std::string_view placement, ResultCallback onResult) = 0;
};

}  // namespace engine
