#pragma once

#include <functional>
#include <string>
#include <utility>

namespace drovelGame {

// Opens web and store addresses in the system's browser or store. The executable hands it the
// device's opener; without one (headless, tests) an address is only logged.
class AppUrl {
 public:
  using Opener = std::function<bool(const std::string&)>;

  static void Use(Opener opener) { opener_ = std::move(opener); }
  // False when there is no opener or it refused.
  static bool Open(const std::string& url);

 private:
  static inline Opener opener_;
};

}  // namespace drovelGame
