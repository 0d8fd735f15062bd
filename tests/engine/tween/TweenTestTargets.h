/*
 * Minimal components that only store what is written to them, so that tween tests can read a
 * colour, alpha, anchored position or text back without any rendering. The accessor names are the
 * contract with the tween calls and have to stay as they are.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

// Stand-ins with the accessors of the real widgets and renderers.
namespace tween_test {

class TestSprite : public engine::Component {
 public:
  engine::Color color() const { return color_; }
  void SetColor(engine::Color color) { color_ = color; }

 private:
  engine::Color color_;
};

class TestCanvasGroup : public engine::Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

 private:
  // Starts opaque, so a linear fade to 0 stands at 0.5 halfway.
  float alpha_ = 1;
};

class TestRect : public engine::Component {
 public:
  engine::Vec2 anchoredPosition() const { return position_; }
  void SetAnchoredPosition(engine::Vec2 position) { position_ = position; }

 private:
  engine::Vec2 position_;
};

class TestLabel : public engine::Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) {
    text_ = std::move(text);
    shown.push_back(text_);
  }
  engine::Color color() const { return color_; }
  void SetColor(engine::Color color) { color_ = color; }

  // Keeps each text set, repeats included, so a test can detect needless writes as well as wrong
  // ones.
  std::vector<std::string> shown;

 private:
  std::string text_;
  engine::Color color_;
};

}  // namespace tween_test
