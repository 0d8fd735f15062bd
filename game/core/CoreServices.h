#pragma once

#include <string>

namespace drovelGame {

// What the ground floor asks of the SDK and analytics services, which sit above it. The services
// subsystem implements it and the start-up wiring plugs it in; with none plugged in (a test of the
// ground floor alone) the advertising id is empty and a shown view is reported nowhere.
class CoreServices {
 public:
  virtual ~CoreServices() = default;

  // The device's advertising identifier.
  virtual std::string GetGaID() = 0;
  // A view was shown by the view manager.
  virtual void ClickAndShowView(const std::string& viewName) = 0;

  // The services in use; null: none. The object must outlive every use (a stateless static).
  static void Use(CoreServices* services) { current_ = services; }
  static CoreServices* Current() { return current_; }

 private:
  static inline CoreServices* current_ = nullptr;
};

}  // namespace drovelGame
