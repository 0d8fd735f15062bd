#pragma once

#include "engine/core/Math.h"

namespace engine {

// Something drawn in one colour that animations and tweens may change: sprite renderers here,
// images and texts in the widgets. Alpha is the colour's a channel.
class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color color() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace engine
