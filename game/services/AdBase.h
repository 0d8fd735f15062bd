#pragma once

#include "game/services/AdArgs.h"

#include <string>
#include <vector>

namespace drovelGame {

// An ad backend over an ad SDK. Each operation of the base only writes a debug line (while debug
// is on); a backend runs the base first and then talks to its SDK.
class AdBase {
 public:
  virtual ~AdBase() = default;

  virtual void Init(const AdArgs& args);
  virtual void LoadBanner(const std::string& id);
  virtual void LoadInterstitial(const std::string& id);
  virtual void LoadVideo(const std::string& id);
  virtual void ShowBanner(const std::string& id, const std::string& scene);
  virtual void ShowInterstitial(const std::string& id, const std::string& scene);
  virtual void ShowVideo(const std::string& id, const std::string& scene);
  virtual void SetDebug(bool isDebug) { _isDebug = isDebug; }
  // Whether an ad of the placement is ready; the base knows of none.
  virtual bool IsLoad(const std::string& id) {
    (void)id;
    return false;
  }

  bool isDebug() const { return _isDebug; }

 protected:
  // A kind without placements is not set up.
  static bool isEmpty(const std::vector<std::string>& ids) { return ids.empty(); }

  bool _isDebug = false;
};

}  // namespace drovelGame
