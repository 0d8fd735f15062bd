#include "engine/mvc/Body.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::mvc {
namespace {

template <class T>
T Read(const auto& value, const T& fallback) {
  const T* held = std::get_if<T>(&value);
  return held ? *held : fallback;
}

// A finite double beyond float's range is clamped: converting it as it stands is undefined.
float ToFloat(double value) {
  if (!std::isfinite(value)) return static_cast<float>(value);
  return static_cast<float>(
      std::clamp<double>(value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()));
}

}  // namespace

Body::Body(bool value) : value_(value) {}
Body::Body(int value) : value_(value) {}
Body::Body(float value) : value_(value) {}
Body::Body(double value) : value_(ToFloat(value)) {}
Body::Body(const char* text) : value_(std::string(text ? text : "")) {}
Body::Body(std::string text) : value_(std::move(text)) {}

Body::Kind Body::GetKind() const {
  // The variant's alternatives are declared in the order of Kind.
  return static_cast<Kind>(value_.index());
}

bool Body::AsBool(bool fallback) const { return Read(value_, fallback); }
int Body::AsInt(int fallback) const { return Read(value_, fallback); }
float Body::AsFloat(float fallback) const { return Read(value_, fallback); }
std::string Body::AsString(const std::string& fallback) const { return Read(value_, fallback); }
Body::Action Body::AsAction() const { return Read(value_, Action()); }

}  // namespace engine::mvc
