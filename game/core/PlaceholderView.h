#pragma once

#include "game/core/UIView.h"

#include <string>
#include <utility>

namespace drovelGame {

// Stands for a screen's view class that does not exist yet: it has the base's states and no screen.
class PlaceholderView : public UIView {
 public:
  explicit PlaceholderView(std::string className) : className_(std::move(className)) {}

  // The view class this one stands for.
  const std::string& ClassName() const { return className_; }

 private:
  std::string className_;
};

}  // namespace drovelGame
